#pragma once

#include "core/net.h"
#include "services/long_tail_scan.h"
#include "services/review_words_load.h"

#include <QSet>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zarvel {

class FailureLine;
class Onboarding;
class Spinner;
class Store;

// Keyword discovery: long-tail terms from the store's hints for a seed, and recurring words and
// pairs of the tracked apps' reviews, each a chip that tracks the term.
class DiscoverTab : public QWidget
{
    Q_OBJECT

public:
    using WordCount = ReviewWordsLoad::WordCount;

    DiscoverTab(Store &store, Net net, Onboarding &onboarding, QWidget *parent = nullptr);

    QStringList longTail() const { return m_longTail; }
    QList<WordCount> reviewWords() const { return m_reviewWords; }
    bool running() const { return m_longTailScan->running(); }
    QString progress() const { return m_progress; }
    bool loadingReviews() const { return m_reviewLoad->running(); }
    // The selected app's terms in the current country.
    QSet<QString> tracked() const;

    // Starts a long-tail scan of the seed field, ending the one before; returns at once.
    void run();
    // Starts reading the review words; returns at once.
    void loadReviews();

private:
    // Hands the terms to the store for the selected app and current country.
    QCoro::Task<> add(QStringList terms);
    void addAll();
    void refresh();
    void fillChips(QWidget *holder, const QList<WordCount> &items, bool counted);
    QString pendingKey(const QString &term) const;

    Store &m_store;
    Onboarding &m_onboarding;
    QStringList m_longTail;
    QList<WordCount> m_reviewWords;
    QString m_progress;
    LongTailScan *m_longTailScan;
    ReviewWordsLoad *m_reviewLoad;
    // Terms on their way into the store, as app|country|term.
    QSet<QString> m_pending;

    QLineEdit *m_seed;
    QPushButton *m_scanButton;
    Spinner *m_scanSpinner;
    QLabel *m_progressLabel;
    QWidget *m_countRow;
    QLabel *m_countLabel;
    QWidget *m_longTailChips;
    QPushButton *m_reviewButton;
    Spinner *m_reviewSpinner;
    FailureLine *m_scanFailure;
    FailureLine *m_reviewFailure;
    QLabel *m_reviewHint;
    QWidget *m_reviewChips;
};

} // namespace Zarvel
