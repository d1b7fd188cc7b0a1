#pragma once

#include <QWidget>

class QPushButton;

namespace Zarvel {

class UrlOpener;

// The foot of the sidebar: a divider and the button that opens the maker's feedback page with the
// version, the system version and the interface language. Empty in the screenshot mode.
class SidebarFooter : public QWidget
{
    Q_OBJECT

public:
    // `demo`: the screenshot mode.
    explicit SidebarFooter(UrlOpener &opener, bool demo = false, QWidget *parent = nullptr);

private:
    QPushButton *feedbackButton();

    UrlOpener &m_opener;
};

} // namespace Zarvel
