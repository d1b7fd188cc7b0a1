#include "dock_policy.h"

#include "core/l10n.h"
#include "core/preferences.h"
#include "services/dbus_notifier.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Zarvel {

namespace {
const QString mutedKey = QStringLiteral("backgroundNoticeMuted");
const QString okKey = QStringLiteral("ok");
const QString muteKey = QStringLiteral("mute");

// A window with a title bar: the main, about and settings windows; not a popup, tooltip or tray
// panel.
bool isAppWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}
} // namespace

BackgroundNotice::BackgroundNotice(std::unique_ptr<Notifier> notifier, Preferences &preferences,
                                   std::chrono::milliseconds hideDelay)
    : m_notifier(std::move(notifier)), m_preferences(preferences)
{
    // Some desktops keep a notification longer than it asks; the notice takes itself away.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setTimerType(Qt::PreciseTimer);
    m_hideTimer.setInterval(hideDelay);
    QObject::connect(&m_hideTimer, &QTimer::timeout, &m_hideTimer, [this] { hide(); });
}

BackgroundNotice::~BackgroundNotice() = default;

void BackgroundNotice::show()
{
    if (m_shownThisLaunch)
        return;
    // Muted now but unmuted later in the run, it may still be shown then.
    m_preferences.sync();
    if (m_preferences.boolValue(mutedKey))
        return;
    m_shownThisLaunch = true;
    hide();
    Notifier::Notice notice;
    notice.title = tx("Zarvel sistem tepsisinde çalışıyor");
    notice.body = tx("Sıralar arka planda yenilenmeye devam eder. Pencereyi açmak ya da çıkmak için sistem "
                     "tepsisindeki ikona tıkla.");
    notice.actions = {{okKey, tx("Tamam")}, {muteKey, tx("Bir daha gösterme")}};
    notice.expiry = m_hideTimer.intervalAsDuration();
    m_shown = m_notifier->show(notice, [this](const QString &key) { chosen(key); });
    m_hideTimer.start();
}

void BackgroundNotice::hide()
{
    m_hideTimer.stop();
    if (const std::optional<quint64> shown = std::exchange(m_shown, std::nullopt))
        m_notifier->close(*shown);
}

void BackgroundNotice::chosen(const QString &key)
{
    if (key == muteKey)
        m_preferences.setValue(mutedKey, true);
    hide();
}

DockPolicy::DockPolicy(BackgroundNotice &notice, QObject *parent) : QObject(parent), m_notice(notice)
{
    qApp->installEventFilter(this);
}

void DockPolicy::start(Preferences &preferences, QObject *owner)
{
    auto notice = std::make_unique<BackgroundNotice>(std::make_unique<DBusNotifier>(), preferences);
    auto *policy = new DockPolicy(*notice, owner);
    policy->m_ownNotice = std::move(notice);
}

bool DockPolicy::hasAppWindow(const QWidget *excluding)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [excluding](const QWidget *window) {
        return window != excluding && window->isVisible() && isAppWindow(window);
    });
}

void DockPolicy::update(const QWidget *excluding)
{
    const bool regular = hasAppWindow(excluding);
    if (regular == m_regular)
        return;
    m_regular = regular;
    // Only a program that goes on in the tray tells so; without a tray it is about to quit.
    if (!regular && !QApplication::quitOnLastWindowClosed())
        m_notice.show();
    else if (regular)
        m_notice.hide();
}

bool DockPolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
        return false;
    if (event->type() == QEvent::Close) {
        // Decided one turn later, when the closing window is hidden or gone; a window that refused
        // to close still counts.
        QTimer::singleShot(0, this, [this] { update(); });
    } else if (event->type() == QEvent::WindowActivate) {
        update();
    }
    return false;
}

} // namespace Zarvel
