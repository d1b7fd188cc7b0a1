#pragma once

#include <QDialog>

namespace Zarvel {

class Store;

// The sheet that finds an app in the store and starts tracking it. Until it is built it shows
// its title and closes with "Bitti".
class AddAppSheet : public QDialog
{
    Q_OBJECT

public:
    explicit AddAppSheet(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
