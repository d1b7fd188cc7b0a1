#pragma once

#include "core/model.h"
#include "today_rules.h"
#include "widgets/app_section.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace Zarvel {

class Card;
class EmptyCard;
class Keychain;
class PageHeader;
class Refresher;
class StatCard;
class Store;
class UrlOpener;
class WeeklyCard;
class WeeklySummary;

// The first section of an app's page: the day's jobs, four figures, the weekly AI summary, the
// keywords that moved, the rivals ahead and the week's listing changes. Everything but the weekly
// card is computed from the store again whenever it changes.
class TodayTab : public QWidget
{
    Q_OBJECT

public:
    // Its job buttons refresh with `refresher`; `weekly` and `keychain` serve the weekly card.
    TodayTab(Store &store, Refresher &refresher, WeeklySummary &weekly, Keychain &keychain, UrlOpener &opener,
             QWidget *parent = nullptr);

    // The mean of the newest ranks as "%.0f" rounds it; "-" when no keyword has one.
    static QString meanRank(const QList<TrackedKeyword> &keywords);

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);
    void sectionRequested(AppSection section);

private:
    void refresh();
    void refreshSummary(const QList<TrackedKeyword> &visible);
    void refreshJobs(const QList<TrackedKeyword> &visible);
    void refreshMovers(const QList<TrackedKeyword> &visible);
    void refreshRivals(const QList<TrackedKeyword> &visible);
    void refreshChanges();
    QWidget *actionRow(const TodayRules::Action &action);
    // Replaces the rows of a list card when what they show changed.
    bool changedRows(int card, const QStringList &shown);

    Store &m_store;
    Refresher &m_refresher;
    PageHeader *m_header;
    EmptyCard *m_empty;
    QWidget *m_content;
    StatCard *m_rising;
    StatCard *m_falling;
    StatCard *m_topTen;
    StatCard *m_mean;
    Card *m_jobs;
    Card *m_movers;
    Card *m_rivals;
    Card *m_changes;
    WeeklyCard *m_weekly;
    // What each list card shows now; a card is rebuilt only when this changes, so focus stays.
    QStringList m_shown[4];
};

} // namespace Zarvel
