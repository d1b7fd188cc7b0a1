#pragma once

#include "core/net.h"
#include "services/opportunity_scan.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Zarvel {

class FailureLine;
class EmptyCard;
class Spinner;
class Store;

// Keyword opportunities: how popular each of the app's terms is and how weak its top ten are.
class OpportunitiesTab : public QWidget
{
    Q_OBJECT

public:
    using Row = OpportunityScan::Row;
    using Mine = OpportunityScan::Mine;

    OpportunitiesTab(Store &store, Net net, QWidget *parent = nullptr);

    // Best score first; equal scores keep their order.
    static QList<Row> sorted(const QList<Row> &rows);
    // The colour of a row's score band.
    static QColor band(const Row &row);

    const QList<Row> &rows() const { return m_rows; }
    std::optional<Mine> mine() const { return m_mine; }
    bool running() const { return m_scan->running(); }
    QString progress() const { return m_progress; }

    // Analyses the terms one search at a time, alongside a scan already running; returns at once.
    // Results of an app that is no longer selected are dropped, and the scans stop.
    void scan(const QStringList &terms, bool append);

private:
    void analyseKeywords();
    void tryCustom();
    void appChanged();
    void analysed(const Row &row);
    void finished();
    void refresh();
    void fillTable();

    Store &m_store;
    QList<Row> m_rows;
    std::optional<Mine> m_mine;
    QString m_progress;
    OpportunityScan *m_scan;

    QPushButton *m_analyseButton;
    QLineEdit *m_custom;
    QPushButton *m_tryButton;
    Spinner *m_spinner;
    FailureLine *m_failure;
    QLabel *m_progressLabel;
    QLabel *m_mineLabel;
    EmptyCard *m_empty;
    QWidget *m_tableCard;
    QTableWidget *m_table;
};

} // namespace Zarvel
