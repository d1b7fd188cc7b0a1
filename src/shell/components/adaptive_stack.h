#pragma once

#include <QLayout>

namespace Zarvel {

// Children side by side in equal columns when the width reaches the breakpoint, one under the
// other at full width below it. Side by side, children keep their own heights, top-aligned.
class AdaptiveStack : public QLayout
{
    Q_OBJECT

public:
    AdaptiveStack(qreal spacing, qreal breakpoint, QWidget *parent = nullptr);
    ~AdaptiveStack() override;

    qreal gap() const { return m_spacing; }
    void setGap(qreal spacing);
    qreal breakpoint() const { return m_breakpoint; }
    void setBreakpoint(qreal breakpoint);
    // Whether children go side by side at a width (of the contents, margins excluded).
    bool sideBySideAt(qreal width) const { return width >= m_breakpoint; }
    // The column width side by side at a width.
    qreal columnWidth(qreal width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    qreal contentHeight(qreal width) const;

    QList<QLayoutItem *> m_items;
    qreal m_spacing;
    qreal m_breakpoint;
};

} // namespace Zarvel
