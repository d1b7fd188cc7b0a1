/*
 * Tells the user why a start was refused, first on standard error and then, on a platform with a
 * screen, in a modal message box.
 */
#include "refused_start.h"

#include "core/l10n.h"

#include <QGuiApplication>

namespace Zarvel::RefusedStart {

namespace {

QString headline()
{
    return tx("Zarvel bu veri klasöründe zaten çalışıyor");
}

} // namespace

std::unique_ptr<QMessageBox> message(const QString &folder)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, tx("Zarvel"), headline(), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("refusedStartMessage"));
    // Plain text keeps a folder name with markup characters from being read as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(folder + QStringLiteral("\n\n") +
                            tx("Bir veri dosyasına aynı anda yalnızca bir Zarvel yazabilir. Çalışan "
                               "Zarvel'i kapatıp yeniden deneyin."));
    return box;
}

void tell(const QString &folder)
{
    qWarning("%s: %s", qPrintable(headline()), qPrintable(folder));
    // Without a screen (an offscreen or minimal platform) nobody could close the window.
    const QString platform = QGuiApplication::platformName();
    // The temporary box lives until exec() returns, so tell() blocks until the user closes it.
    if (platform != u"offscreen" && platform != u"minimal")
        message(folder)->exec();
}

} // namespace Zarvel::RefusedStart
