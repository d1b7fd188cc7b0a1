#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QButtonGroup;

namespace Zarvel {

// The tab row at the top of a section hub: a segmented control, one segment per item in
// order, kept at its natural size at the leading edge. Items are the callers' keys (a hub's
// stored tab values); `title` gives each segment's label.
class SubTabs : public QWidget
{
    Q_OBJECT

public:
    SubTabs(const QStringList &items, const std::function<QString(const QString &)> &title,
            QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    // The chosen item; empty when the selection is none of the items.
    QString selection() const;
    // Marks the segment of `item` as chosen without emitting selectionChanged.
    void setSelection(const QString &item);
    // For a picker inside a card: no page padding, and the segments share `width`, or what their
    // titles need when that is more.
    void setCompactWidth(int width);

Q_SIGNALS:
    // A click chose another segment.
    void selectionChanged(const QString &item);

private:
    QStringList m_items;
    QWidget *m_control;
    QButtonGroup *m_group;
    int m_current = -1;
};

} // namespace Zarvel
