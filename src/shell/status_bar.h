#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The bar along the bottom of the app page: refresh state, country, keyword count and where the
// data lives. Until it is built it is an empty bar.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
