#pragma once

#include "core/date.h"
#include "core/model.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace Zarvel {

class Store;

// "Etki ölçer": what each listing change did to the ranks of the selected app's keywords, comparing
// the week before the change with the days after it. Manual marks stand for changes the store does
// not show (the keyword field).
class ImpactTab : public QWidget
{
    Q_OBJECT

public:
    struct Event
    {
        Date date;
        QString label;
        bool manual = false;

        bool operator==(const Event &) const = default;
    };

    struct Result
    {
        int up = 0;
        int down = 0;
        double avg = 0;
        // Whole days since the change, 2 to 7.
        int n = 0;
        QList<std::pair<QString, double>> top;
    };

    explicit ImpactTab(Store &store, QWidget *parent = nullptr);

    // Snapshot changes (price alone is no change) and manual marks, newest first.
    static QList<Event> events(const AppData &data, qint64 appKey);
    // Absent until two days have passed or while no keyword has ranks on both sides.
    static std::optional<Result> result(const QList<TrackedKeyword> &keywords, Date date, Date now);
    // "%+.0f" and "%+.1f" as C prints them.
    static QString signedNumber(double value, int decimals);

private:
    qint64 appKey() const;
    void refresh();
    QWidget *eventCard(const Event &event);
    QWidget *resultView(const Result &result);

    Store &m_store;
    QVBoxLayout *m_events;
};

} // namespace Zarvel
