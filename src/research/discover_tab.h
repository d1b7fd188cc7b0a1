#pragma once

#include "core/store_records.h"

#include <QSet>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zarvel {

class Spinner;
class Store;
class Tracker;

// Keyword discovery: long-tail terms from the store's hints for a seed, and recurring words and
// pairs of the tracked apps' reviews, each a chip that tracks the term.
class DiscoverTab : public QWidget
{
    Q_OBJECT

public:
    struct WordCount
    {
        QString term;
        qint64 count = 0;
        bool operator==(const WordCount &) const = default;
    };

    DiscoverTab(Store &store, Tracker &tracker, QWidget *parent = nullptr);

    // The seed, then the seed with a blank and each letter a to z: 27 queries.
    static QStringList queries(const QString &seed);
    // Words count 1 and adjacent pairs 2 per occurrence; entries above 2, highest first, at most 60.
    static QList<WordCount> countWords(const QList<Review> &reviews);

    QStringList longTail() const { return m_longTail; }
    QList<WordCount> reviewWords() const { return m_reviewWords; }
    bool running() const { return m_scans > 0; }
    QString progress() const { return m_progress; }
    bool loadingReviews() const { return m_loadingReviews; }
    // The selected app's terms in the current country.
    QSet<QString> tracked() const;

    // Starts a long-tail scan of the seed field; returns at once.
    void run();
    QCoro::Task<> loadReviews();

private:
    QCoro::Task<> scan(QString seed, TrackedApp app);
    // Hands the terms to the store for the selected app and current country.
    QCoro::Task<> add(QStringList terms);
    void addAll();
    void refresh();
    void fillChips(QWidget *holder, const QList<WordCount> &items, bool counted);
    QString pendingKey(const QString &term) const;

    Store &m_store;
    Tracker &m_tracker;
    QStringList m_longTail;
    QList<WordCount> m_reviewWords;
    int m_scans = 0;
    QString m_progress;
    bool m_loadingReviews = false;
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
    QLabel *m_reviewHint;
    QWidget *m_reviewChips;
};

} // namespace Zarvel
