#pragma once

#include "core/app_section.h"
#include "core/model.h"

#include <QWidget>

namespace Zarvel {

class Store;

// The daily task list of the today section. Until it is built it shows its title.
class TodayTab : public QWidget
{
    Q_OBJECT

public:
    explicit TodayTab(Store &store, QWidget *parent = nullptr);

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);
    void sectionRequested(AppSection section);

private:
    Store &m_store;
};

} // namespace Zarvel
