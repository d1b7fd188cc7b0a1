#pragma once

#include <QAccessible>

class QWidget;

namespace Zarvel::Accessible {

// Gives a widget that draws itself the role assistive technology reads it by; its text goes in
// its accessible name. A button given QAccessible::PageTab is a tab: selected while checked, and
// its press action clicks it. Call before the widget is first shown.
void setRole(QWidget *widget, QAccessible::Role role);

} // namespace Zarvel::Accessible
