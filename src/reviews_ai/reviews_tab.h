#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The reviews section: public and App Store Connect reviews. Until it is built it shows its title.
class ReviewsTab : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewsTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
