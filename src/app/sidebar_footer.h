#pragma once

#include <QWidget>

class QPushButton;

namespace Zarvel {

// The foot of the sidebar: a divider and the button that opens the maker's feedback page with the
// version, the system version and the interface language. Empty in the screenshot mode.
class SidebarFooter : public QWidget
{
    Q_OBJECT

public:
    // `demo`: the screenshot mode.
    explicit SidebarFooter(bool demo = false, QWidget *parent = nullptr);

private:
    QPushButton *feedbackButton();
};

} // namespace Zarvel
