/*
 * Walks through the app's sections and saves a picture of each, then ends the application.
 * fromEnvironment() reads the request, and start() creates the run and launches walk() as a
 * coroutine. For each section walk() shows it, finds and places the window, waits, and hands the
 * result of capture() to write(). The run is a child of the navigation, which therefore deletes
 * it.
 */
#include "snapshot_run.h"

#include "navigation.h"
#include "widgets/demo_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <optional>

namespace Zarvel {

namespace {

using namespace std::chrono_literals;

constexpr int height = 780;
constexpr qreal pixelRatio = 2.0;
// Time for the pages to lay out and load: before the first section, and before each capture.
constexpr std::chrono::milliseconds beforeFirst = 4s;
constexpr std::chrono::milliseconds beforeCapture = 3s;

// Replaces any file of that name; nothing is written when the image is missing or cannot be encoded.
void write(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The image is encoded in memory before the file is opened, so a failed encoding leaves an
    // existing file untouched.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(png);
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
    // Text that is no number, values below 1 and values above Qt's widget limit keep the default.
    // For example, " 1024.6 " is trimmed and rounded to 1025, while "0.5" leaves 1300.
    if (ok && width >= 1 && width <= QWIDGETSIZE_MAX)
        request.width = qRound(width);
    return request;
}

SnapshotRun::SnapshotRun(SnapshotRequest request, Navigation &navigation, Pace *pace)
    : QObject(&navigation), m_request(std::move(request)), m_navigation(navigation), m_runner(pace)
{
    // Only the walk's end quits, done or failed: when the navigation goes, the application is ending
    // already.
    connect(&m_runner, &Runner::finished, qApp, &QCoreApplication::quit);
    connect(&m_runner, &Runner::failed, qApp, [](const QString &message) {
        qWarning().noquote() << "Snapshot run failed:" << message;
        QCoreApplication::exit(EXIT_FAILURE);
    });
}

void SnapshotRun::start(const SnapshotRequest &request, Navigation &navigation, Pace *pace)
{
    auto *run = new SnapshotRun(request, navigation, pace);
    QDir().mkpath(request.folder);
    DemoIcon::write();
    run->m_runner.launch(&SnapshotRun::walk, run);
}

QCoro::Task<> SnapshotRun::walk(Run run)
{
    // With n sections and a window found for each, the pauses add up to 4 + 3n seconds, so two
    // sections rest for 10 seconds.
    co_await run.pause(beforeFirst);
    for (AppSection section : AppSections::all()) {
        m_navigation.show(section);
        // The window may be destroyed during the pause below, so it is held by a QPointer and
        // tested again afterwards. A section without a window is skipped and gets no file; the
        // walk goes on.
        const QPointer<QWidget> window = mainWindow();
        if (!window)
            continue;
        present(window);
        co_await run.pause(beforeCapture);
        if (!window)
            continue;
        write(capture(window),
              QDir(m_request.folder).filePath(AppSections::rawValue(section) + QStringLiteral(".png")));
    }
}

QWidget *SnapshotRun::mainWindow()
{
    // Dialogs, popups and tool windows have other window types, so this test leaves them out, as
    // it does frameless windows. The active window is preferred, then the first suitable one.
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
        // resize() sets the client area, but move() places the outer frame, so the centring is
        // done with the frame's geometry.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    // A focused child could show a text cursor or focus frame in the picture.
    if (QWidget *focus = window->focusWidget())
        focus->clearFocus();
}

QImage SnapshotRun::capture(QWidget *widget)
{
    QPixmap pixmap(widget->size() * pixelRatio);
    if (pixmap.isNull())
        return {};
    // With the ratio set, render() paints in logical units over the whole pixmap: a 1300 × 780
    // widget fills 2600 × 1560 pixels. Without it the widget would cover only the top left
    // quarter.
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap);
    return pixmap.toImage().convertToFormat(QImage::Format_RGBA8888);
}

} // namespace Zarvel
