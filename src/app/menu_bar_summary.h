#pragma once

#include "core/model.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Zarvel {

class Refresher;
class Store;

// The tray popup: the biggest rank moves of all apps, the buttons to open the window or the
// settings, refresh and quit, and how long ago the ranks were checked. It changes nothing in the
// store but by starting a refresh.
class MenuBarSummary : public QWidget
{
    Q_OBJECT

public:
    static constexpr int summaryWidth = 320;
    static constexpr int maxMovers = 8;

    MenuBarSummary(Store &store, Refresher &refresher, QWidget *parent = nullptr);

    // The keywords whose last two ranks both exist and differ, biggest move first (equal moves keep
    // their stored order), at most eight.
    static QList<TrackedKeyword> movers(const QList<TrackedKeyword> &keywords);

Q_SIGNALS:
    void openMainWindowRequested();
    void settingsRequested();
    void quitRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildMovers();
    void updateLastCheck();
    void followRefresh();
    QWidget *moverRow(const TrackedKeyword &keyword);

    Store &m_store;
    Refresher &m_refresher;
    QLabel *m_noMovers;
    QWidget *m_movers;
    QVBoxLayout *m_moverRows;
    QPushButton *m_open;
    QToolButton *m_settings;
    QPushButton *m_refresh;
    QPushButton *m_quit;
    QLabel *m_lastCheck;
};

} // namespace Zarvel
