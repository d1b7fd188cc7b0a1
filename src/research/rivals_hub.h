#pragma once

#include "widgets/section_hub.h"

namespace Zarvel {

class Store;

// The rivals section: tools that read other apps' listings and charts.
class RivalsHub : public SectionHub
{
    Q_OBJECT

public:
    enum class Tab { similar, hidden, top10, releases, estimate };

    explicit RivalsHub(Store &store, QWidget *parent = nullptr);

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
};

} // namespace Zarvel
