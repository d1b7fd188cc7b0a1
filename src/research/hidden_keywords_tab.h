#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// A rival's hidden keywords: the rivals hub's second tab. Until it is built it shows its title.
class HiddenKeywordsTab : public QWidget
{
    Q_OBJECT

public:
    explicit HiddenKeywordsTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
