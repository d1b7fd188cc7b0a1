#pragma once

#include <QWidget>

namespace Zarvel {

// The foot of the sidebar with the feedback link. Until it is built it shows nothing.
class SidebarFooter : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarFooter(QWidget *parent = nullptr);
};

} // namespace Zarvel
