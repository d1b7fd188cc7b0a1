#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The sidebar's app menu: the selected app, the tracked apps to switch to, and the way to add one.
// Until it is built it shows nothing.
class AppSwitcher : public QWidget
{
    Q_OBJECT

public:
    explicit AppSwitcher(Store &store, QWidget *parent = nullptr);

Q_SIGNALS:
    // The add item was chosen: the window shows its add-app sheet.
    void addAppRequested();

private:
    Store &m_store;
};

} // namespace Zarvel
