#include "menu_bar_extra.h"

#include "menu_bar_summary.h"
#include "ui/icons.h"
#include "ui/style.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int summaryMinimumWidth = 320;
constexpr int popupGap = 4;
} // namespace

MenuBarExtra::MenuBarExtra(Store &store, QObject *parent) : QObject(parent), m_store(store)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray =
        new QSystemTrayIcon(Icons::icon(QStringLiteral("chart.line.uptrend.xyaxis"), Style::primary()), this);
    m_tray->setToolTip(QStringLiteral("Zarvel"));
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            togglePopup();
    });
    m_tray->show();
}

MenuBarExtra::~MenuBarExtra()
{
    delete m_popup;
}

void MenuBarExtra::togglePopup()
{
    if (m_popup && m_popup->isVisible()) {
        m_popup->close();
        return;
    }
    if (!m_popup) {
        m_popup = new QFrame(nullptr, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("menuBarPopup"));
        m_popup->setFrameShape(QFrame::StyledPanel);
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *summary = new MenuBarSummary(m_store);
        summary->setMinimumWidth(summaryMinimumWidth);
        connect(summary, &MenuBarSummary::openMainWindowRequested, this,
                &MenuBarExtra::openMainWindowRequested);
        connect(summary, &MenuBarSummary::settingsRequested, this, &MenuBarExtra::settingsRequested);
        layout->addWidget(summary);
    }
    m_popup->adjustSize();
    // Under the item where the tray tells its place, else under the pointer; always on one screen.
    const QRect item = m_tray->geometry();
    const QPoint anchor = item.isValid() ? item.bottomLeft() : QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(anchor);
    QRect area = screen ? screen->availableGeometry() : QRect(anchor, m_popup->size());
    QPoint topLeft(anchor.x(), anchor.y() + popupGap);
    if (topLeft.y() + m_popup->height() > area.bottom())
        topLeft.setY((item.isValid() ? item.top() : anchor.y()) - popupGap - m_popup->height());
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    topLeft.setY(std::max(topLeft.y(), area.top()));
    m_popup->move(topLeft);
    m_popup->show();
}

} // namespace Zarvel
