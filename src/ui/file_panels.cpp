/*
 * Asks for file paths and completes the one to save to. saveFile() keeps a fixed order:
 * askSaveFile() for a name, withSuffix() for the ending, then askReplace() if the completed name
 * differs and an existing file bears it. Both questions are virtual, so a subclass can answer them
 * without a dialog while the order stays the same.
 */
#include "file_panels.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Zarvel {

FilePanels::~FilePanels() = default;

QString FilePanels::saveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                             const QString &filter, const QString &suffix)
{
    const QString chosen = askSaveFile(parent, title, suggestedName, filter, suffix);
    if (chosen.isEmpty())
        return chosen;
    const QString path = withSuffix(chosen, suffix);
    // A folder is never replaced: writing there fails and says so.
    const QFileInfo existing(path);
    // A typed "list" may come back without its ending and become "list.csv", which the panel never
    // asked about; a name that came back complete is not asked about twice.
    if (path != chosen && existing.exists() && !existing.isDir() && !askReplace(parent, path))
        return {};
    return path;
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
    // An empty list gives an empty string, which saveFile() takes as cancelled.
    return dialog.selectedFiles().value(0);
}

bool FilePanels::askReplace(QWidget *parent, const QString &path)
{
    QMessageBox question(QMessageBox::Question, QString(), QFileInfo(path).fileName(),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(qtTrId("Bu adda bir dosya zaten var. Değiştirilsin mi?"));
    // Pressing Enter straight away keeps the existing file.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

QString FilePanels::withSuffix(const QString &path, const QString &suffix)
{
    // `suffix` comes without its dot; for "csv", "A.CSV" stays as it is.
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
