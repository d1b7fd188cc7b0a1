#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Screenshot text recognition: the listing hub's last tab. Until it is built it shows its title.
class ScreenshotTextTab : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenshotTextTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
