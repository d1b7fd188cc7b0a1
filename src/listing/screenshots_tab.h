#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Screenshot comparison: the listing hub's sixth tab. Until it is built it shows its title.
class ScreenshotsTab : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenshotsTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
