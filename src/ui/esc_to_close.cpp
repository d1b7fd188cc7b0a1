/*
 * Looks up the window when Escape is pressed, not when the shortcut is made, so a widget placed in
 * another window later still closes the right one.
 */
#include "esc_to_close.h"

#include <QDialog>
#include <QShortcut>

namespace Zarvel {

QShortcut *escToClose(QWidget *widget)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [widget] {
        QWidget *window = widget->window();
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    });
    return shortcut;
}

} // namespace Zarvel
