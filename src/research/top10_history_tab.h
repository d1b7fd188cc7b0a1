#pragma once

#include "core/model.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace Zarvel {

class Card;
class EmptyCard;
class Store;

// Top-ten history: the apps that newly entered the top ten of the app's keywords, and one
// keyword's latest top ten with its moves, all from the stored daily snapshots.
class Top10HistoryTab : public QWidget
{
    Q_OBJECT

public:
    struct Riser
    {
        QString term;
        QString name;
        qint64 now = 0;
        bool operator==(const Riser &) const = default;
    };
    // One entry of the latest top ten: its move since the snapshot before, when there was one.
    struct Entry
    {
        qint64 id = 0;
        QString name;
        bool isNew = false;
        std::optional<qint64> change;
        bool operator==(const Entry &) const = default;
    };

    explicit Top10HistoryTab(Store &store, QWidget *parent = nullptr);

    // The snapshot the latest one is compared with for new entrants: the newest one more than
    // six days older, else the oldest; none with a single snapshot.
    static std::optional<Top10Snap> baseline(const QList<Top10Snap> &snaps);
    // The latest snapshot's entries missing from the baseline, the selected app left out.
    static QList<Riser> entrants(const QString &term, const QList<Top10Snap> &snaps,
                                 std::optional<qint64> selected);
    // The latest snapshot's rows with their badges against the one before.
    static QList<Entry> latest(const QList<Top10Snap> &snaps);
    // The previous snapshot's names that left the top ten.
    static QStringList dropped(const QList<Top10Snap> &snaps);

    // The visible keywords' terms with stored snapshots, in stored order.
    QStringList keys() const;
    QList<Top10Snap> snaps(const QString &term) const;
    QList<Riser> risers() const;
    std::optional<QString> term() const { return m_term; }
    void setTerm(const std::optional<QString> &term);

private:
    void refresh();
    void fillPicker();
    QWidget *historyContent(const QList<Top10Snap> &list) const;

    Store &m_store;
    std::optional<QString> m_term;

    QComboBox *m_picker;
    EmptyCard *m_empty;
    Card *m_risersCard;
    QWidget *m_risersBody;
    Card *m_historyCard;
    QWidget *m_historyBody;
};

} // namespace Zarvel
