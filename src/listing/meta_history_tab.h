#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Metadata history with its text comparison: the listing hub's fifth tab. Until it is built it shows its
// title.
class MetaHistoryTab : public QWidget
{
    Q_OBJECT

public:
    explicit MetaHistoryTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
