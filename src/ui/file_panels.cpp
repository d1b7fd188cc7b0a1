#include "file_panels.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace Zarvel {

FilePanels::~FilePanels() = default;

QString FilePanels::saveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                             const QString &filter, const QString &suffix)
{
    const QString path = askSaveFile(parent, title, suggestedName, filter, suffix);
    return path.isEmpty() ? path : withSuffix(path, suffix);
}

QString FilePanels::askSaveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                                const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, title, QDir::home().filePath(suggestedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The panel adds it itself where it can, so that its overwrite question names the real file.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString FilePanels::withSuffix(const QString &path, const QString &suffix)
{
    const QString ending = u'.' + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

QString FilePanels::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
}

void FilePanels::alert(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QString(), text);
}

} // namespace Zarvel
