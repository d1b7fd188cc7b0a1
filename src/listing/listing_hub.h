#pragma once

#include "widgets/section_hub.h"

namespace Zarvel {

class Store;

// The listing section: tools for the store listing's texts and screenshots.
class ListingHub : public SectionHub
{
    Q_OBJECT

public:
    enum class Tab { simulate, impact, field, locale, history, shots, ocr };

    explicit ListingHub(Store &store, QWidget *parent = nullptr);

    // The tab's Turkish title: its stored form and its interface text key.
    static QString rawValue(Tab tab);
    Tab tab() const { return Tab(currentIndex()); }

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
};

} // namespace Zarvel
