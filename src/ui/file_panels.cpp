#include "file_panels.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace Zarvel {

namespace {
std::unique_ptr<FilePanels> &slot()
{
    static std::unique_ptr<FilePanels> panels = std::make_unique<FilePanels>();
    return panels;
}
} // namespace

FilePanels::~FilePanels() = default;

QString FilePanels::saveFile(QWidget *parent, const QString &title, const QString &suggestedName,
                             const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(suggestedName), filter);
}

QString FilePanels::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
}

void FilePanels::alert(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QString(), text);
}

FilePanels &FilePanels::current()
{
    return *slot();
}

void FilePanels::setCurrent(std::unique_ptr<FilePanels> panels)
{
    slot() = panels ? std::move(panels) : std::make_unique<FilePanels>();
}

} // namespace Zarvel
