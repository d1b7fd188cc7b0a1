/*
 * Paints a thin capsule whose filled part shows how much of a limit is used, next to a
 * "count/limit" label. setCount stores both numbers, refreshes the label and schedules a repaint;
 * paintEvent then derives the fill from fraction() and its colour from isOver().
 */
#include "char_bar.h"

#include "core/l10n.h"
#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int barHeight = 6;
constexpr int spacing = 8;
constexpr double trackOpacity = 0.07;
} // namespace

CharBar::CharBar(QWidget *parent)
    : QWidget(parent), m_text(DS::plainLabel(QStringLiteral("countLabel"), QString())), m_track(new QWidget)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // The track widget draws nothing itself. It reserves the bar's place in the row, and
    // paintEvent reads its geometry to know where to paint.
    m_track->setFixedHeight(barHeight);
    m_track->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_track, 1, Qt::AlignVCenter);
    m_text->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
    DS::setForeground(m_text, DS::secondary());
    row->addWidget(m_text);
    // Gives the label its first text, "0/1", so it is not blank before the owner calls setCount.
    setCount(0, 1);
}

void CharBar::setCount(qsizetype count, qsizetype limit)
{
    m_count = count;
    m_limit = limit;
    m_text->setText(fill(QStringLiteral("%lld/%lld"), qint64(count), qint64(limit)));
    setAccessibleName(m_text->text());
    update();
}

double CharBar::fraction() const
{
    // A limit of zero or less cannot be divided by, so any text at all counts as a full bar and no
    // text as an empty one.
    if (m_limit <= 0)
        return m_count > 0 ? 1.0 : 0.0;
    // Capped at a full track: 45 of 100 gives 0.45, while 120 of 100 gives 1.0 and only the colour
    // shows the excess.
    return std::min(double(m_count) / double(m_limit), 1.0);
}

QString CharBar::text() const
{
    return m_text->text();
}

void CharBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = QRectF(m_track->geometry());
    const qreal radius = track.height() / 2;
    QColor trackColor = DS::primary();
    trackColor.setAlphaF(trackOpacity);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    // The faint track stays visible at zero, without a coloured fill over it.
    if (fraction() <= 0)
        return;
    QRectF filled = track;
    filled.setWidth(track.width() * fraction());
    painter.setBrush(isOver() ? DS::down() : palette().color(QPalette::Highlight));
    painter.drawRoundedRect(filled, radius, radius);
}

} // namespace Zarvel
