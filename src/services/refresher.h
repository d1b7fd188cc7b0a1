#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel {

class ChangeReport;
class RankCheck;
class Store;
class WeeklySummary;

// The daily refresh of every keyword and app, its triggers, and its report.
class Refresher final : public QObject
{
    Q_OBJECT

public:
    Refresher(Store &store, Net net, RankCheck &rankCheck, ChangeReport &report, WeeklySummary &weekly,
              QObject *parent = nullptr);

    // The hourly look and the launch refresh on the event loop's first turn; nothing in the
    // screenshot mode.
    void start();
    // Refreshes everything unless that already happened today.
    QCoro::Task<> refreshIfNeeded();
    // Checks every keyword, one search at a time, stamps lastRefresh, saves once and reports what
    // changed. Returns at once while a refresh runs; never throws.
    QCoro::Task<> refreshAll();
    // Records what the store shows of the app today in the current country: its listing, its chart
    // positions and its newest review. Returns the lines that report a changed listing and new
    // reviews. Never fails; does not save.
    QCoro::Task<QStringList> trackMeta(TrackedApp app);
    // The same on `run`: once the run has ended it throws RunEnded and writes nothing more.
    static QCoro::Task<QStringList> trackMeta(Store &store, Http::Client &http, TrackedApp app, Run run);

private:
    // The refresh, and its stages; the passes return their change lines.
    QCoro::Task<> refresh(Run run);
    QCoro::Task<QStringList> keywordPass(Run run);
    QCoro::Task<QStringList> trackApps(Run run);
    QCoro::Task<> writeWeeklyIfDue(Run run);
    // The refresh is over, done or failed.
    void finish();
    QCoro::Task<QStringList> readMeta(Run run, TrackedApp app);

    Store &m_store;
    Http::Client &m_http;
    RankCheck &m_rankCheck;
    ChangeReport &m_report;
    WeeklySummary &m_weekly;
    // The refresh under way.
    Runner m_runner;
    // The app readings asked for outside a refresh, side by side; the refresher's end ends them.
    Runner m_readingsRunner;
};

} // namespace Zarvel
