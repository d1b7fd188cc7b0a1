#pragma once

#include "core/date.h"
#include "core/model.h"

#include <QColor>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;

namespace Zarvel {

class Spinner;
class Store;

// Release cadence: how recently every tracked app released, and how often its version changed.
class ReleaseCadenceTab : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        qint64 id = 0;
        QString name;
        QString version;
        std::optional<qint64> lastDays;
        // When the stored snapshots saw the version change, oldest first.
        QList<Date> seen;
        QString notes;
        bool operator==(const Row &) const = default;
    };

    explicit ReleaseCadenceTab(Store &store, QWidget *parent = nullptr);

    // The snapshot dates at which the version differed from the snapshot before.
    static QList<Date> versionChanges(const QList<MetaSnapshot> &snapshots);
    // The mean whole-day gap between neighbouring dates; 0 with fewer than two.
    static qint64 averageGap(const QList<Date> &dates);
    // Newest release first; unknown ages last; ties keep their order.
    static QList<Row> sorted(const QList<Row> &rows);
    // The release age's text and colour.
    static QString lastReleaseText(std::optional<qint64> days, const QDateTime &now);
    static QColor lastReleaseColor(std::optional<qint64> days);

    QList<Row> rows() const { return m_rows; }

private:
    // Builds every app's row, one lookup at a time; only the newest build publishes.
    QCoro::Task<> build();
    void refresh();

    Store &m_store;
    QList<Row> m_rows;
    quint64 m_generation = 0;
    QString m_builtCountry;

    Spinner *m_spinner;
    QWidget *m_cards;
};

} // namespace Zarvel
