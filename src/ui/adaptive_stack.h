#pragma once

#include "item_list_layout.h"

namespace Zarvel {

// Children side by side in equal columns when the width reaches the breakpoint, one under the
// other at full width below it. Side by side, children keep their own heights, top-aligned.
class AdaptiveStack : public ItemListLayout
{
    Q_OBJECT

public:
    AdaptiveStack(qreal spacing, qreal breakpoint, QWidget *parent = nullptr);

    qreal gap() const { return m_spacing; }
    void setGap(qreal spacing);
    qreal breakpoint() const { return m_breakpoint; }
    void setBreakpoint(qreal breakpoint);
    // Whether children go side by side at a width (of the contents, margins excluded).
    bool sideBySideAt(qreal width) const { return width >= m_breakpoint; }
    // The column width side by side at a width.
    qreal columnWidth(qreal width) const;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    qreal contentHeight(qreal width) const;

    qreal m_spacing;
    qreal m_breakpoint;
};

} // namespace Zarvel
