/*
 * Ties a tabbed section to the store, tracker and opener that its views work with. It holds
 * references only, so all three must outlive the hub.
 */
#pragma once

#include "widgets/section_hub.h"

#include "core/model.h"

namespace Zarvel {

class Store;
class Tracker;
class UrlOpener;

// The keywords section: the keyword table and the research tools around it.
class KeywordsHub : public SectionHub
{
    Q_OBJECT

public:
    // tab() casts the current index to this type, so index 2 means discover.
    enum class Tab { list, opps, discover, category, countries };

    KeywordsHub(Store &store, Tracker &tracker, UrlOpener &opener, QWidget *parent = nullptr);

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }
    Tracker &tracker() const { return m_tracker; }
    UrlOpener &opener() const { return m_opener; }

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
    Tracker &m_tracker;
    UrlOpener &m_opener;
};

} // namespace Zarvel
