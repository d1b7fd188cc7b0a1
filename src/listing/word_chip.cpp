/*
 * Shows a word as a capsule label: the constructor sets the caption font, strike-out and padding
 * once, and each paint lays the fill down before QLabel draws the text over it.
 */
#include "word_chip.h"

#include "ui/ds.h"

#include <QPainter>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
} // namespace

WordChip::WordChip(const QString &word, const QColor &fill, bool struck, QWidget *parent)
    : QLabel(word, parent), m_fill(fill)
{
    setObjectName(QStringLiteral("wordChipLabel"));
    // Left to itself, QLabel guesses the format and could render a word holding markup as rich
    // text.
    setTextFormat(Qt::PlainText);
    QFont caption = DS::font(DS::TextStyle::Caption);
    caption.setStrikeOut(struck);
    setFont(caption);
    setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
}

void WordChip::paintEvent(QPaintEvent *event)
{
    if (m_fill.alpha() > 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        const QRectF box = QRectF(rect());
        // Half the height as radius turns the ends into half circles: 20 high gives 10.
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    QLabel::paintEvent(event);
}

} // namespace Zarvel
