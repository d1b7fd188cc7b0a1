#pragma once

#include <QString>

class QWidget;

namespace Zarvel {

// The desktop's save and open panels and its alert box. The application owns one and hands it to what
// asks for files; tests hand a scripted one instead.
class FilePanels
{
public:
    virtual ~FilePanels();

    // The chosen path, always ending in "." + `suffix` (added to a name typed without it); empty when
    // the user cancelled. `filter` is a name filter such as "CSV (*.csv)". The panel asked only about
    // the name it gave: an existing file that the added ending names is asked about here, and keeping
    // it cancels.
    QString saveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                     const QString &filter, const QString &suffix);
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter);
    // A modal message about a failure.
    virtual void alert(QWidget *parent, const QString &text);

    // `path` when it ends in "." + `suffix` (in any case), else `path` with that ending added.
    static QString withSuffix(const QString &path, const QString &suffix);

protected:
    // The path the user chose in the save panel, as the panel gives it; empty when cancelled.
    virtual QString askSaveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                                const QString &filter, const QString &suffix);
    // Whether the existing file at `path` may be replaced.
    virtual bool askReplace(QWidget *parent, const QString &path);
};

} // namespace Zarvel
