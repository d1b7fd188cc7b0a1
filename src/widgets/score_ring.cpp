#include "score_ring.h"

#include "ui/accessible.h"
#include "ui/ds.h"
#include "ui/style.h"

#include <QPainter>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int goodScore = 75;
constexpr int fairScore = 50;
constexpr qreal numberShare = 0.32;
// Larger rings also name the scale under the number.
constexpr int scaleShownAbove = 60;
} // namespace

ScoreRing::ScoreRing(int score, int size, int line, QWidget *parent)
    : QWidget(parent), m_score(score), m_size(size), m_line(line)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Accessible::setRole(this, QAccessible::StaticText);
    setAccessibleName(QString::number(score));
}

void ScoreRing::setScore(int score)
{
    if (score == m_score)
        return;
    m_score = score;
    setAccessibleName(QString::number(score));
    update();
}

QColor ScoreRing::bandColor(int score)
{
    if (score >= goodScore)
        return DS::up();
    if (score >= fairScore)
        return DS::caution();
    return DS::down();
}

void ScoreRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame((width() - m_size) / 2.0, (height() - m_size) / 2.0, m_size, m_size);
    const qreal inset = m_line / 2.0;
    const QRectF circle = frame.adjusted(inset, inset, -inset, -inset);

    QPen track(DS::hairline(), m_line);
    track.setCapStyle(Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);

    const double fraction = std::clamp(m_score / 100.0, 0.0, 1.0);
    if (fraction > 0) {
        QPen arc(bandColor(m_score), m_line);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        // Qt counts sixteenths of a degree anticlockwise from 3 o'clock: start at 12, run clockwise.
        painter.drawArc(circle, 90 * 16, -qRound(fraction * 360 * 16));
    }

    QFont number = Style::font(m_size * numberShare, QFont::Bold);
    number.setStyleHint(QFont::Monospace);
    painter.setFont(number);
    painter.setPen(Style::primary());
    const QString digits = QString::number(m_score);
    if (m_size <= scaleShownAbove) {
        painter.drawText(frame, Qt::AlignCenter, digits);
        return;
    }
    const QFont caption = Style::font(Style::TextStyle::Caption);
    const qreal numberHeight = QFontMetricsF(number).height();
    const qreal captionHeight = QFontMetricsF(caption).height();
    const qreal top = frame.center().y() - (numberHeight + captionHeight) / 2;
    painter.drawText(QRectF(frame.left(), top, frame.width(), numberHeight), Qt::AlignCenter, digits);
    painter.setFont(caption);
    painter.setPen(Style::secondary());
    painter.drawText(QRectF(frame.left(), top + numberHeight, frame.width(), captionHeight), Qt::AlignCenter,
                     QStringLiteral("/ 100"));
}

} // namespace Zarvel
