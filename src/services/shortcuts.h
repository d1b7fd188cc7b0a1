#pragma once

#include <QKeySequence>
#include <QString>

// The keys of the application's commands. The menus bind them from here and every text that names
// one shows it from here, so no text names a key its command does not have.
namespace Zarvel::Shortcuts {

inline QKeySequence refreshAll()
{
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}
inline QKeySequence exportCSV()
{
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}
inline QKeySequence exportPDF()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
}
inline QKeySequence settings()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Comma);
}

// The keys as this desktop writes them ("Ctrl+Shift+E").
inline QString shown(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

} // namespace Zarvel::Shortcuts
