#pragma once

#include "core/date.h"
#include "core/net.h"
#include "services/release_cadence_load.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;

namespace Zarvel {

class FailureLine;
class Spinner;
class Store;

// Release cadence: how recently every tracked app released, and how often its version changed.
class ReleaseCadenceTab : public QWidget
{
    Q_OBJECT

public:
    using Row = ReleaseCadenceLoad::Row;

    ReleaseCadenceTab(Store &store, Net net, QWidget *parent = nullptr);

    // The mean whole-day gap between neighbouring dates; 0 with fewer than two.
    static qint64 averageGap(const QList<Date> &dates);
    // Newest release first; unknown ages last; ties keep their order.
    static QList<Row> sorted(const QList<Row> &rows);
    // The release age's text and colour.
    static QString lastReleaseText(std::optional<qint64> days, const QDateTime &now);
    static QColor lastReleaseColor(std::optional<qint64> days);

    QList<Row> rows() const { return m_rows; }

private:
    void load();
    void refresh();

    Store &m_store;
    QList<Row> m_rows;
    ReleaseCadenceLoad m_load;

    Spinner *m_spinner;
    FailureLine *m_failure;
    QWidget *m_cards;
};

} // namespace Zarvel
