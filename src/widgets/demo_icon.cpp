/*
 * Draws an icon in code and saves it as a PNG at the path Snapshot gives. draw makes the picture,
 * image keeps it for later calls, and write prepares the folder before it replaces the file.
 */
#include "demo_icon.h"

#include "core/snapshot.h"
#include "ui/icons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>

namespace Zarvel::DemoIcon {

namespace {
constexpr int side = 256;
constexpr int symbolSize = 128;

QImage draw()
{
    QImage image(side, side, QImage::Format_RGBA8888);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient gradient(0, 0, 0, side);
    gradient.setColorAt(0, QColor::fromRgbF(1.0f, 0.42f, 0.33f));
    gradient.setColorAt(1, QColor::fromRgbF(0.85f, 0.20f, 0.36f));
    painter.fillRect(image.rect(), gradient);
    const QPixmap timer = Icons::pixmap(QStringLiteral("timer"), symbolSize, Qt::white);
    // Centres the symbol: (256 - 128) / 2 leaves 64 pixels on each side.
    const int offset = (side - symbolSize) / 2;
    painter.drawPixmap(QRect(offset, offset, symbolSize, symbolSize), timer);
    return image;
}
} // namespace

QImage image()
{
    // Returning a copy is cheap, because QImage shares its pixels until one side changes them.
    static const QImage drawn = draw();
    return drawn;
}

bool write()
{
    const QString folder = Snapshot::iconFolder();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes through a link to its target; a link under the fixed name goes first.
    const QString path = Snapshot::demoIconPath();
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    // The file takes its final name at commit. If opening or encoding fails, commit is not reached
    // and an earlier icon stays as it was.
    return file.open(QIODevice::WriteOnly) && image().save(&file, "PNG") && file.commit();
}

} // namespace Zarvel::DemoIcon
