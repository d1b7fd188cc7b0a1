#pragma once

#include "core/model.h"
#include "core/net.h"
#include "services/gap_scan.h"
#include "ui/sheet.h"

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Zarvel {

class FailureLine;
class Onboarding;
class Spinner;
class Store;

// The terms on which a rival is strong and the app is weak: candidate terms from the rival's name
// and description, each searched once, labelled and sorted by how far the rival leads.
class GapSheet : public Sheet
{
    Q_OBJECT

public:
    using GapRow = GapScan::Row;

    GapSheet(Store &store, Net net, Onboarding &onboarding, QWidget *parent = nullptr);

    // An absent rank counts as 250; larger means the rival is further ahead.
    static qint64 gapKey(const GapRow &row);
    static bool isOpportunity(const GapRow &row);
    static bool isAhead(const GapRow &row);
    // By gap key, largest first; equal keys keep the order they were found in.
    static QList<GapRow> sorted(QList<GapRow> rows);
    // The opportunities' terms in the order found, joined by ",".
    static QString opportunities(const QList<GapRow> &rows);

    // The other tracked apps, in stored order.
    QList<TrackedApp> rivals() const;
    std::optional<qint64> rivalId() const { return m_rivalId; }
    void setRivalId(std::optional<qint64> id);
    QList<GapRow> rows() const { return m_rows; }
    bool isRunning() const { return m_scan.running(); }
    QString status() const { return m_status; }

    // Analyses the chosen rival; does nothing without a rival or a selected app.
    void run();
    void trackAll();

Q_SIGNALS:
    void rowsChanged();
    void statusChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRunning();
    void setStatus(const QString &status);
    void fillPicker();
    void showRows();
    void updateButtons();

    Store &m_store;
    Onboarding &m_onboarding;
    GapScan m_scan;
    std::optional<qint64> m_rivalId;
    QList<GapRow> m_rows;
    QString m_status;
    QLabel *m_noRivals;
    QComboBox *m_picker;
    QPushButton *m_analyze;
    Spinner *m_spinner;
    FailureLine *m_failure;
    QLabel *m_statusLabel;
    QTableWidget *m_table;
    QPushButton *m_trackAll;
};

} // namespace Zarvel
