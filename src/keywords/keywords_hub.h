#pragma once

#include "widgets/section_hub.h"

#include "core/model.h"

namespace Zarvel {

class Store;

// The keywords section: the keyword table and the research tools around it.
class KeywordsHub : public SectionHub
{
    Q_OBJECT

public:
    enum class Tab { list, opps, discover, category, countries };

    explicit KeywordsHub(Store &store, QWidget *parent = nullptr);

    Tab tab() const { return Tab(currentIndex()); }
    Store &store() const { return m_store; }

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);

protected:
    QWidget *createView(int index) override;

private:
    Store &m_store;
};

} // namespace Zarvel
