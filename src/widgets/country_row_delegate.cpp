/*
 * Paints and measures the rows of the country list and answers tooltip requests over their dots.
 * paint and helpEvent both take their geometry from layout, fed with the same two roles, so the
 * spot that explains the dot is the spot where it is drawn. Nothing is kept between calls: each
 * one reads what it needs from the index and the style option.
 */
#include "country_row_delegate.h"

#include "ui/ds.h"
#include "ui/icons.h"

#include "core/l10n.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 6;
// An empty strip at the bottom of each row that keeps the highlight off the next row. sizeHint
// adds it, while layout and the highlight's shape leave it out.
constexpr int rowGap = 1;
constexpr int itemSpacing = 8;
constexpr int dotSize = 6;
constexpr int checkSize = 10;
constexpr qreal cornerRadius = 5;

// The places of a row's parts, in the same coordinates as the row. An absent mark keeps its
// default rectangle, and callers test isNull to skip it.
struct Parts
{
    QRect content;
    QRect check;
    QRect dot;
};

// Where the trailing marks go; a mark that is absent takes no room.
Parts layout(const QRect &row, bool used, bool chosen)
{
    Parts parts;
    parts.content =
        row.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding - rowGap);
    int right = parts.content.right();
    const int middle = parts.content.center().y();
    if (chosen) {
        // QRect's right edge is left + width - 1, hence the + 1. In a row 200 wide starting at 0,
        // the content ends at 189, the check covers 180 to 189, the dot 167 to 172, and the label
        // ends at 159.
        parts.check = QRect(right - checkSize + 1, middle - checkSize / 2, checkSize, checkSize);
        right = parts.check.left() - itemSpacing;
    }
    if (used) {
        parts.dot = QRect(right - dotSize + 1, middle - dotSize / 2, dotSize, dotSize);
        right = parts.dot.left() - itemSpacing;
    }
    parts.content.setRight(right);
    return parts;
}
} // namespace

void CountryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const bool highlighted = option.state.testFlag(QStyle::State_Selected);
    // The active group is named outright, so the accent does not fade when the window is inactive.
    const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
    const QColor foreground = highlighted ? QColor(Qt::white) : DS::primary();
    const Parts parts = layout(option.rect, index.data(UsedRole).toBool(), index.data(ChosenRole).toBool());

    // The view uses one painter for its rows, so the font, pen and brush must not leak into the
    // next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (highlighted) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect.adjusted(0, 0, 0, -rowGap)), cornerRadius, cornerRadius);
        painter->fillPath(shape, accent);
    }
    painter->setFont(option.font);
    painter->setPen(foreground);
    const QString label = index.data(Qt::DisplayRole).toString();
    painter->drawText(parts.content, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(label, Qt::ElideRight, parts.content.width()));
    if (!parts.dot.isNull()) {
        // On the highlight the accent dot would vanish; it takes the row's white there.
        painter->setPen(Qt::NoPen);
        painter->setBrush(highlighted ? foreground : accent);
        painter->drawEllipse(parts.dot);
    }
    // Rendering at the device's pixel ratio keeps the mark sharp on dense screens.
    if (!parts.check.isNull())
        painter->drawPixmap(parts.check, Icons::pixmap(QStringLiteral("checkmark"), checkSize, foreground,
                                                       painter->device()->devicePixelRatioF()));
    painter->restore();
}

QSize CountryRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // With a font 16 high the row is 16 + 12 + 1 = 29 high. The marks are not counted in the
    // width; paint shortens the label to make room for them.
    return {width + 2 * horizontalPadding, option.fontMetrics.height() + 2 * verticalPadding + rowGap};
}

bool CountryRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const Parts parts = layout(option.rect, index.data(UsedRole).toBool(), index.data(ChosenRole).toBool());
    // Two more pixels on each side make the 6-pixel dot a 10-pixel target; elsewhere in the row a
    // tip still showing is hidden.
    if (!parts.dot.isNull() && parts.dot.adjusted(-2, -2, 2, 2).contains(event->pos()))
        QToolTip::showText(event->globalPos(), tx("Bu ülkede kelime takip ediliyor"), view->viewport());
    else
        QToolTip::hideText();
    return true;
}

} // namespace Zarvel
