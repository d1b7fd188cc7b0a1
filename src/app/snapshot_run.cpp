#include "snapshot_run.h"

#include "navigation.h"
#include "widgets/demo_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <QCoroTimer>

#include <optional>

namespace Zarvel {

namespace {

constexpr int height = 780;
constexpr qreal pixelRatio = 2.0;

// Replaces any file of that name; nothing is written when the image is missing or cannot be encoded.
void write(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(png);
}

QCoro::Task<> pause(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

} // namespace

std::optional<SnapshotRequest> SnapshotRequest::fromEnvironment()
{
    if (!qEnvironmentVariableIsSet("ZARVEL_SNAPSHOT"))
        return std::nullopt;
    SnapshotRequest request;
    request.folder = qEnvironmentVariable("ZARVEL_SNAPSHOT");
    if (request.folder.isEmpty())
        request.folder = QDir::currentPath();
    bool ok = false;
    const double width = qEnvironmentVariable("ZARVEL_SNAPSHOT_WIDTH").trimmed().toDouble(&ok);
    if (ok && width >= 1 && width <= QWIDGETSIZE_MAX)
        request.width = qRound(width);
    // Tests shorten both pauses with ZARVEL_SNAPSHOT_PAUSE_MS; the application never sets it.
    const int ms = qEnvironmentVariableIntValue("ZARVEL_SNAPSHOT_PAUSE_MS", &ok);
    if (ok && ms >= 0)
        request.settle = request.pause = std::chrono::milliseconds(ms);
    return request;
}

SnapshotRun::SnapshotRun(SnapshotRequest request, Navigation &navigation, QObject *parent)
    : QObject(parent), m_request(std::move(request)), m_navigation(&navigation)
{
}

void SnapshotRun::start(const SnapshotRequest &request, Navigation &navigation)
{
    auto *run = new SnapshotRun(request, navigation, QCoreApplication::instance());
    QDir().mkpath(request.folder);
    DemoIcon::write();
    run->run();
}

QCoro::Task<> SnapshotRun::run()
{
    QPointer<SnapshotRun> self(this);
    try {
        co_await pause(m_request.settle);
        for (AppSection section : AppSections::all()) {
            if (!self || !m_navigation)
                co_return;
            m_navigation->show(section);
            QPointer<QWidget> window = mainWindow();
            if (!window)
                continue;
            present(window);
            co_await pause(m_request.pause);
            if (!self || !window)
                continue;
            write(capture(window),
                  QDir(m_request.folder).filePath(AppSections::rawValue(section) + QStringLiteral(".png")));
        }
    } catch (...) {
        // Whatever failed, the application ends.
    }
    if (self)
        QCoreApplication::quit();
}

QWidget *SnapshotRun::mainWindow()
{
    const auto suitable = [](const QWidget *widget) {
        return widget && widget->isVisible() && widget->windowType() == Qt::Window &&
               !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
    };
    if (QWidget *active = QApplication::activeWindow(); suitable(active))
        return active;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (suitable(widget))
            return widget;
    }
    return nullptr;
}

void SnapshotRun::present(QWidget *window) const
{
    window->resize(m_request.width, height);
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget *focus = window->focusWidget())
        focus->clearFocus();
}

QImage SnapshotRun::capture(QWidget *widget)
{
    QPixmap pixmap(widget->size() * pixelRatio);
    if (pixmap.isNull())
        return {};
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap);
    return pixmap.toImage().convertToFormat(QImage::Format_RGBA8888);
}

} // namespace Zarvel
