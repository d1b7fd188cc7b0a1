/*
 * Paints a check box as a sliding switch with its label on the right, leaving the checked state
 * and the input handling to QCheckBox. The size hint and the painting use the same track width and
 * label gap, so the label has its room at the hinted size.
 */
#include "toggle_switch.h"

#include "ds.h"

#include <QFontMetrics>
#include <QPainter>

namespace Zarvel {

namespace {
// The small control size.
constexpr int trackWidth = 26;
constexpr int trackHeight = 15;
constexpr qreal knobInset = 1.5;
constexpr int labelSpacing = 6;
constexpr qreal disabledOpacity = 0.45;
constexpr float offTrackAlpha = 0.18f;
} // namespace

ToggleSwitch::ToggleSwitch(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

QRect ToggleSwitch::trackRect() const
{
    return QRect(0, (height() - trackHeight) / 2, trackWidth, trackHeight);
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The gap counts only with a label: a text of 40 points gives 26 + 6 + 40 = 72, and no text
    // gives 26.
    const int label = text().isEmpty() ? 0 : labelSpacing + metrics.horizontalAdvance(text());
    return {trackWidth + label, std::max(trackHeight, metrics.height())};
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return sizeHint();
}

bool ToggleSwitch::hitButton(const QPoint &pos) const
{
    // The base class takes clicks where the style would put its own indicator and label, which
    // need not match what is painted here.
    return rect().contains(pos);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);

    const QRectF track = QRectF(trackRect());
    // Taken from the active group, so the switch keeps its colour when its window is inactive.
    QColor fill = palette().color(QPalette::Active, QPalette::Highlight);
    if (!isChecked()) {
        fill = DS::primary();
        fill.setAlphaF(offTrackAlpha);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const qreal knob = track.height() - 2 * knobInset;
    // The knob is 15 - 3 = 12 wide. Its left edge is at 1.5 when off and at 26 - 1.5 - 12 = 12.5
    // when on.
    const qreal left = isChecked() ? track.right() - knobInset - knob : track.left() + knobInset;
    QColor edge = DS::primary();
    edge.setAlphaF(0.12f);
    painter.setPen(QPen(edge, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(left, track.top() + knobInset, knob, knob));

    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Active, QPalette::Highlight);
        ring.setAlphaF(0.5f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The radius grows with the outline, from 7.5 to 8.5, so the ring's ends stay round.
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), track.height() / 2 + 1, track.height() / 2 + 1);
    }

    if (!text().isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect label = rect().adjusted(trackWidth + labelSpacing, 0, 0, 0);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
}

} // namespace Zarvel
