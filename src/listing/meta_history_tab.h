#pragma once

#include "core/model.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace Zarvel {

class Store;

// "Değişiklikler": every change of a tracked app's public metadata between daily snapshots,
// newest first; long texts compared line by line.
class MetaHistoryTab : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        Date date;
        QList<ListingChange> changes;
    };

    explicit MetaHistoryTab(Store &store, QWidget *parent = nullptr);

    std::optional<qint64> appId() const { return m_appId; }
    // Changes between consecutive snapshots, newest first.
    static QList<Entry> entries(const QList<MetaSnapshot> &snaps);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<MetaSnapshot> snaps() const;
    void refresh();
    QWidget *entryCard(const Entry &entry);
    QWidget *valuesRow(const ListingChange &change);

    Store &m_store;
    std::optional<qint64> m_appId;
    QComboBox *m_picker;
    QVBoxLayout *m_entries;
    QLabel *m_footnote;
};

} // namespace Zarvel
