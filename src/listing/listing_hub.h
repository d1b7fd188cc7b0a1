#pragma once

#include "widgets/section_hub.h"

namespace Zarvel {

class Store;
class UrlOpener;

// The listing section: tools for the store listing's texts and screenshots.
class ListingHub : public SectionHub
{
    Q_OBJECT

public:
    enum class Tab { simulate, impact, field, locale, history, shots, ocr };

    ListingHub(Store &store, UrlOpener &opener, QWidget *parent = nullptr);

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }
    UrlOpener &opener() const { return m_opener; }

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
    UrlOpener &m_opener;
};

} // namespace Zarvel
