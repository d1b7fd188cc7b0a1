#pragma once

#include "core/store_records.h"
#include "ui/keyed_load.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Zarvel {

class EmptyCard;
class Spinner;
class Store;

// Keyword opportunities: how popular each of the app's terms is and how weak its top ten are.
class OpportunitiesTab : public QWidget
{
    Q_OBJECT

public:
    // One analysed term; the term is its identity.
    struct Row
    {
        QString term;
        qint64 popularity = 0;
        double avgRating = 0;
        qint64 avgReviews = 0;
        qint64 weakestReviews = 0;
        double weakestRating = 0;
        qint64 staleDays = 0;
        std::optional<qint64> myRank;

        // 0 to 100: low ratings, few ratings and old versions in the top ten.
        qint64 weakness() const;
        qint64 score() const { return (popularity + weakness()) / 2; }
        bool operator==(const Row &) const = default;
    };
    // The user's own app's average rating and rating count.
    struct Mine
    {
        double rating = 0;
        qint64 count = 0;
        bool operator==(const Mine &) const = default;
    };

    explicit OpportunitiesTab(Store &store, QWidget *parent = nullptr);

    // A row from a search's results; absent when the search found nothing.
    static std::optional<Row> analyse(const QString &term, const QList<StoreApp> &results, qint64 appId,
                                      const QDateTime &now);
    // Best score first; equal scores keep their order.
    static QList<Row> sorted(const QList<Row> &rows);
    // The colour of a row's score band.
    static QColor band(const Row &row);

    const QList<Row> &rows() const { return m_rows; }
    std::optional<Mine> mine() const { return m_mine; }
    bool running() const { return m_scans > 0; }
    QString progress() const { return m_progress; }

    // Analyses the terms one search at a time. Results of an app that is no longer selected are
    // dropped, and the scan stops.
    QCoro::Task<> scan(QStringList terms, bool append);

private:
    void analyseKeywords();
    void tryCustom();
    void appChanged();
    QCoro::Task<> loadMine();
    void refresh();
    void fillTable();

    Store &m_store;
    QList<Row> m_rows;
    std::optional<Mine> m_mine;
    int m_scans = 0;
    QString m_progress;
    // Bumped when the app changes: the running scans then stop and their rows are dropped.
    quint64 m_appGeneration = 0;
    KeyedLoad m_mineLoad;

    QPushButton *m_analyseButton;
    QLineEdit *m_custom;
    QPushButton *m_tryButton;
    Spinner *m_spinner;
    QLabel *m_progressLabel;
    QLabel *m_mineLabel;
    EmptyCard *m_empty;
    QWidget *m_tableCard;
    QTableWidget *m_table;
};

} // namespace Zarvel
