#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "rank_chart.h"
#include "ui/sheet.h"

#include <QCoroTask>

class QPushButton;
class QTableWidget;

namespace Zarvel {

class Onboarding;
class Store;

// The sheet of one tracked keyword: its rank history with the version changes of the app and its
// rivals, the same term in the other countries where it is tracked, and tracking it in ten more.
class KeywordDetail : public Sheet
{
    Q_OBJECT

public:
    KeywordDetail(Store &store, Net net, Onboarding &onboarding, TrackedKeyword keyword,
                  QWidget *parent = nullptr);

    TrackedKeyword keyword() const { return m_keyword; }

    // What the chart draws for the keyword, with the store's version changes.
    static QList<RankChart::Point> chartPoints(const TrackedKeyword &keyword);
    static QList<RankChart::Rule> chartRules(const Store &store, const TrackedKeyword &keyword);
    // The same term tracked for the same app, one per country, in stored order.
    QList<TrackedKeyword> siblings() const;
    bool isAdding() const { return m_adding; }

    // Adds the term in the first ten store countries; those that already track it are left alone.
    void trackInTenCountries();
    QCoro::Task<> track(Run run, QStringList codes);

private:
    void refresh();
    void setAdding(bool adding);

    Store &m_store;
    Onboarding &m_onboarding;
    TrackedKeyword m_keyword;
    bool m_adding = false;
    Runner m_runner;
    RankChart *m_chart;
    QTableWidget *m_table;
    QPushButton *m_track;
};

} // namespace Zarvel
