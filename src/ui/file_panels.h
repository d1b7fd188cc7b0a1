#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace Zarvel {

// The desktop's save and open panels and its alert box. Tests put a scripted one in its place.
class FilePanels
{
public:
    virtual ~FilePanels();

    // The chosen path; empty when the user cancelled. `filter` is a name filter such as
    // "CSV (*.csv)".
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                             const QString &filter);
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter);
    // A modal message about a failure.
    virtual void alert(QWidget *parent, const QString &text);

    // The panels in use; the desktop's unless replaced.
    static FilePanels &current();
    // Replaces the panels in use; nullptr restores the desktop's.
    static void setCurrent(std::unique_ptr<FilePanels> panels);
};

} // namespace Zarvel
