#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The suggested keyword field: the listing hub's third tab. Until it is built it shows its title.
class KeywordFieldTab : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordFieldTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
