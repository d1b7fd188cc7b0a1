/*
 * Declares the hub that lends its store, tracker and opener to the pages it creates; it holds them
 * by reference, so they must outlive it.
 */
#pragma once

#include "widgets/section_hub.h"

namespace Zarvel {

class Store;
class Tracker;
class UrlOpener;

// The rivals section: tools that read other apps' listings and charts.
class RivalsHub : public SectionHub
{
    Q_OBJECT

public:
    // Values are page positions, cast straight from currentIndex(): hidden is 1, releases is 3.
    enum class Tab { similar, hidden, top10, releases, estimate };

    RivalsHub(Store &store, Tracker &tracker, UrlOpener &opener, QWidget *parent = nullptr);

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }
    Tracker &tracker() const { return m_tracker; }
    UrlOpener &opener() const { return m_opener; }

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
    Tracker &m_tracker;
    UrlOpener &m_opener;
};

} // namespace Zarvel
