/*
 * Puts the application into the system tray and keeps two ways to reach it: a context menu made at
 * once and a popup made on first use. Both send refreshes straight to the Refresher, while open,
 * settings and quit leave as signals for the owner to act on. The store's refresh signal keeps the
 * menu's refresh entry in step with a running refresh.
 */
#include "menu_bar_extra.h"

#include "core/l10n.h"
#include "core/store.h"
#include "menu_bar_summary.h"
#include "services/refresher.h"
#include "ui/ds.h"
#include "ui/icons.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int popupGap = 4;

QAction *menuItem(QMenu *menu, const QString &text, const QString &name)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}
} // namespace

MenuBarExtra::MenuBarExtra(Store &store, Refresher &refresher, QObject *parent)
    : QObject(parent), m_store(store), m_refresher(refresher), m_menu(new QMenu)
{
    // Linux desktops open a tray item's commands with a right click; the same ones as the popup's.
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    connect(menuItem(m_menu, tx("Aç"), QStringLiteral("openAction")), &QAction::triggered, this,
            &MenuBarExtra::openMainWindowRequested);
    QAction *refresh = menuItem(m_menu, tx("Yenile"), QStringLiteral("refreshAction"));
    connect(refresh, &QAction::triggered, &m_refresher, &Refresher::refreshAll);
    const auto followRefresh = [this, refresh] {
        refresh->setEnabled(!m_store.refreshing());
        refresh->setText(m_store.refreshing() ? fill(tx("Yenileniyor: %@"), m_store.progress())
                                              : tx("Yenile"));
    };
    // The action is the receiver, so the connection ends when the menu is deleted and the lambda
    // cannot run on a dead action.
    connect(&m_store, &Store::refreshStateChanged, refresh, followRefresh);
    // The signal tells only of later changes; this call sets the state for a refresh that is
    // already running.
    followRefresh();
    connect(menuItem(m_menu, tx("Ayarlar"), QStringLiteral("settingsAction")), &QAction::triggered, this,
            &MenuBarExtra::settingsRequested);
    m_menu->addSeparator();
    connect(menuItem(m_menu, tx("Çık"), QStringLiteral("quitAction")), &QAction::triggered, this,
            &MenuBarExtra::quitRequested);

    // The menu exists even without a tray; m_tray stays null, which is what isAvailable() reports
    // and placePopup() checks.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray =
        new QSystemTrayIcon(Icons::icon(QStringLiteral("chart.line.uptrend.xyaxis"), DS::primary()), this);
    m_tray->setToolTip(QStringLiteral("Zarvel"));
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            togglePopup();
    });
    m_tray->show();
}

MenuBarExtra::~MenuBarExtra()
{
    // Neither widget has a parent to delete it. The popup may never have been built, and deleting
    // null does nothing.
    delete m_popup;
    delete m_menu;
}

MenuBarSummary *MenuBarExtra::summary()
{
    // m_summary is a plain pointer owned by the popup, so the guarded m_popup is the one to test:
    // if the popup is gone, both are built again.
    if (m_popup)
        return m_summary;
    m_popup = new QFrame(nullptr, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("menuBarPopup"));
    m_popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_summary = new MenuBarSummary(m_store, m_refresher);
    // Each command leaves the popup behind, as a menu would.
    connect(m_summary, &MenuBarSummary::openMainWindowRequested, this, [this] {
        closePopup();
        Q_EMIT openMainWindowRequested();
    });
    connect(m_summary, &MenuBarSummary::settingsRequested, this, [this] {
        closePopup();
        Q_EMIT settingsRequested();
    });
    connect(m_summary, &MenuBarSummary::quitRequested, this, &MenuBarExtra::quitRequested);
    layout->addWidget(m_summary);
    return m_summary;
}

void MenuBarExtra::togglePopup()
{
    if (m_popup && m_popup->isVisible()) {
        closePopup();
        return;
    }
    // Must come before placePopup(), which uses m_popup without a check.
    summary();
    placePopup();
    m_popup->show();
    m_popup->activateWindow();
}

void MenuBarExtra::closePopup()
{
    if (m_popup)
        m_popup->close();
}

void MenuBarExtra::placePopup()
{
    // The size has to be settled first, since the steps below compute with the popup's width and
    // height.
    m_popup->adjustSize();
    // Under the item where the tray tells its place, else under the pointer; always on one screen.
    const QRect item = m_tray ? m_tray->geometry() : QRect();
    const QPoint anchor = item.isValid() ? item.bottomLeft() : QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(anchor);
    // With no screen at the anchor, the area is a popup-sized rectangle there, and the limits
    // below put the popup exactly on the anchor.
    QRect area = screen ? screen->availableGeometry() : QRect(anchor, m_popup->size());
    QPoint topLeft(anchor.x(), anchor.y() + popupGap);
    // Flips above the item when there is no room below. With the area ending at 1049, an item from
    // 1050 to 1079 and a popup 300 high, 1079 + 4 + 300 passes the end, so the top becomes 1050 -
    // 4 - 300 = 746.
    if (topLeft.y() + m_popup->height() > area.bottom())
        topLeft.setY((item.isValid() ? item.top() : anchor.y()) - popupGap - m_popup->height());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a popup wider than the area starts at its left edge.
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    // Done last, so that a popup too tall for either side still shows its top.
    topLeft.setY(std::max(topLeft.y(), area.top()));
    m_popup->move(topLeft);
}

} // namespace Zarvel
