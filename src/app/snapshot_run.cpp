#include "snapshot_run.h"

#include "core/app_section.h"
#include "core/preferences.h"
#include "core/snapshot.h"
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

constexpr auto sectionKey = "section";
constexpr int defaultWidth = 1300;
constexpr int height = 780;
constexpr qreal pixelRatio = 2.0;
constexpr std::chrono::milliseconds settleTime(4000);
constexpr std::chrono::milliseconds pauseTime(3000);

QPointer<SnapshotRun> &running()
{
    static QPointer<SnapshotRun> run;
    return run;
}

int requestedWidth()
{
    bool ok = false;
    const double width = qEnvironmentVariable("ZARVEL_SNAPSHOT_WIDTH").trimmed().toDouble(&ok);
    return ok && width >= 1 && width <= QWIDGETSIZE_MAX ? qRound(width) : defaultWidth;
}

// Tests shorten both pauses with ZARVEL_SNAPSHOT_PAUSE_MS; the application never sets it.
std::optional<std::chrono::milliseconds> pauseOverride()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZARVEL_SNAPSHOT_PAUSE_MS", &ok);
    return ok && ms >= 0 ? std::optional(std::chrono::milliseconds(ms)) : std::nullopt;
}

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

SnapshotRun::SnapshotRun(QObject *parent)
    : QObject(parent), m_folder(qEnvironmentVariable("ZARVEL_SNAPSHOT")), m_width(requestedWidth()),
      m_settle(pauseOverride().value_or(settleTime)), m_pause(pauseOverride().value_or(pauseTime))
{
    if (m_folder.isEmpty())
        m_folder = QDir::currentPath();
    const QString key = QString::fromLatin1(sectionKey);
    if (Preferences::standard().contains(key))
        m_sectionBefore = Preferences::standard().value(key);
}

SnapshotRun::~SnapshotRun()
{
    // An application that ends before the run does still gets its section back.
    restoreSection();
}

void SnapshotRun::runIfRequested()
{
    if (!Snapshot::active() || running())
        return;
    auto *run = new SnapshotRun(QCoreApplication::instance());
    running() = run;
    QDir().mkpath(run->m_folder);
    DemoIcon::write();
    run->run();
}

SnapshotRun *SnapshotRun::current()
{
    return running();
}

QCoro::Task<> SnapshotRun::run()
{
    QPointer<SnapshotRun> self(this);
    try {
        co_await pause(m_settle);
        for (AppSection section : AppSections::all()) {
            if (!self)
                co_return;
            const QString name = AppSections::rawValue(section);
            Preferences::standard().setValue(QString::fromLatin1(sectionKey), name);
            Q_EMIT sectionStored();
            QPointer<QWidget> window = mainWindow();
            if (!window)
                continue;
            present(window);
            co_await pause(m_pause);
            if (!self || !window)
                continue;
            write(capture(window), QDir(m_folder).filePath(name + QStringLiteral(".png")));
        }
    } catch (...) {
        // Whatever failed, the user's section comes back and the application ends.
    }
    if (!self)
        co_return;
    restoreSection();
    QCoreApplication::quit();
}

void SnapshotRun::restoreSection()
{
    if (m_restored)
        return;
    m_restored = true;
    const QString key = QString::fromLatin1(sectionKey);
    if (m_sectionBefore)
        Preferences::standard().setValue(key, *m_sectionBefore);
    else
        Preferences::standard().remove(key);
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
    window->resize(m_width, height);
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
