/*
 * Shows a word and its count side by side on a painted capsule. The constructor builds the two
 * labels in a row, and paintEvent fills the background behind them. The number is fixed at
 * construction, so a new count needs a new chip.
 */
#include "count_chip.h"

#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr int spacing = 4;
} // namespace

CountChip::CountChip(const QString &word, qint64 count, QWidget *parent) : QWidget(parent), m_word(word)
{
    auto *row = new QHBoxLayout(this);
    // The padding keeps the labels clear of the rounded ends, because the capsule is painted over
    // the widget's full rectangle.
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    QLabel *text = DS::plainLabel(QStringLiteral("wordLabel"), word);
    text->setFont(DS::font(DS::TextStyle::Callout));
    row->addWidget(text);
    QLabel *number = DS::plainLabel(QStringLiteral("countLabel"), QString::number(count));
    number->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(number, DS::secondary());
    row->addWidget(number);
}

void CountChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DS::hairline());
    const QRectF box = QRectF(rect());
    // A radius of half the height makes the ends semicircles at whatever height the font gives the
    // row.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

} // namespace Zarvel
