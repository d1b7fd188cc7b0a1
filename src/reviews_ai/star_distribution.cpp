/*
 * Draws how the reviews spread over the star ratings and reports which row was clicked.
 * StarDistribution owns five StarRow buttons, stored at index stars − 1, and hands them their
 * counts and dimming. A click changes nothing here: it only emits starsClicked, and the new filter
 * comes back through setCounts.
 */
#include "star_distribution.h"

#include "core/l10n.h"
#include "ui/ds.h"

#include <QPainter>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int labelWidth = 34;
constexpr int countWidth = 36;
constexpr int spacing = 10;
constexpr int barHeight = 8;
constexpr int rowSpacing = 6;
constexpr qreal dimmedOpacity = 0.35;

QColor barColor(int stars)
{
    if (stars <= 2)
        return DS::down();
    return stars == 3 ? DS::caution() : DS::up();
}

} // namespace

StarRow::StarRow(int stars, QWidget *parent) : QAbstractButton(parent), m_stars(stars)
{
    setObjectName(QStringLiteral("star%1RowButton").arg(stars));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Callout)));
    setText(fill(tx("%lld ★"), qint64(stars)));
    // Must follow setText, because setCount builds the accessible name from the row's text.
    setCount(0, 0);
}

void StarRow::setCount(qsizetype count, qsizetype total)
{
    m_count = count;
    // The lower bound of 1 avoids a division by zero when there are no reviews. 3 of 12 gives
    // 0.25.
    m_fraction = double(count) / double(std::max<qsizetype>(total, 1));
    setAccessibleName(text() + QStringLiteral(": ") + QString::number(count));
    update();
}

void StarRow::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    update();
}

QSize StarRow::sizeHint() const
{
    // The 40 is the room left for the bar: 34 + 36 + 2 × 10 + 40 makes a width of 130.
    return {labelWidth + countWidth + 2 * spacing + 40, fontMetrics().height() + 2};
}

void StarRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_dimmed ? dimmedOpacity : 1.0);

    const QRect area = rect();
    painter.setPen(DS::primary());
    painter.drawText(QRect(0, 0, labelWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    painter.setPen(DS::secondary());
    painter.drawText(QRect(area.width() - countWidth, 0, countWidth, area.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(m_count));

    const qreal trackLeft = labelWidth + spacing;
    // The bar takes what the two texts leave: a row 300 wide has a track of 300 − 36 − 10 − 44 =
    // 210. A row too narrow for that gets 0, not a negative width.
    const qreal trackWidth = std::max<qreal>(0, area.width() - countWidth - spacing - trackLeft);
    const QRectF track(trackLeft, (area.height() - barHeight) / 2.0, trackWidth, barHeight);
    QColor trackColor = DS::primary();
    trackColor.setAlphaF(0.06f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    if (m_fraction > 0) {
        QRectF fill = track;
        fill.setWidth(trackWidth * m_fraction);
        painter.setBrush(barColor(m_stars));
        painter.drawRoundedRect(fill, barHeight / 2.0, barHeight / 2.0);
    }
    // The button paints itself entirely, so keyboard focus has to be drawn here too.
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so an inset of half its 1.5 width keeps the ring inside
        // the row.
        painter.drawRoundedRect(QRectF(area).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
}

StarDistribution::StarDistribution(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("starDistribution"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowSpacing);
    // Counts down so that 5 stars stand on top; the array index still follows the star number.
    for (int stars = 5; stars >= 1; --stars) {
        auto *row = new StarRow(stars, this);
        m_rows[stars - 1] = row;
        connect(row, &StarRow::clicked, this, [this, stars] { Q_EMIT starsClicked(stars); });
        column->addWidget(row);
    }
}

void StarDistribution::setCounts(const std::array<qsizetype, 5> &counts, qsizetype total, int filter)
{
    for (int stars = 1; stars <= 5; ++stars) {
        m_rows[stars - 1]->setCount(counts[stars - 1], total);
        // Filter 0 dims no row; filter 4 dims all but the fourth.
        m_rows[stars - 1]->setDimmed(filter != 0 && filter != stars);
    }
}

StarRow *StarDistribution::row(int stars) const
{
    // `stars` must be from 1 to 5; the index isn't checked.
    return m_rows[stars - 1];
}

} // namespace Zarvel
