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

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
};

} // namespace Zarvel
