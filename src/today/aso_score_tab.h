#pragma once

#include "core/app_section.h"

#include <QWidget>

namespace Zarvel {

class Store;

// The listing score page of the aso section. Until it is built it shows its title.
class ASOScoreTab : public QWidget
{
    Q_OBJECT

public:
    explicit ASOScoreTab(Store &store, QWidget *parent = nullptr);

Q_SIGNALS:
    void sectionRequested(AppSection section);

private:
    Store &m_store;
};

} // namespace Zarvel
