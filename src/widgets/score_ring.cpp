/*
 * Draws the ring and runs it from one score to the next. setScore() stores the target at once and
 * starts the animation, whose ticks write m_shown and ask for a repaint; paintEvent() reads only
 * m_shown, so score() and the drawing differ while it runs. The static helpers hold the geometry
 * and colour rules that painting uses.
 */
#include "score_ring.h"

#include "ui/accessible.h"
#include "ui/ds.h"

#include <QPainter>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int goodScore = 75;
constexpr int fairScore = 50;
constexpr qreal numberShare = 0.32;
// Larger rings also name the scale under the number.
constexpr int scaleShownAbove = 60;
constexpr int animationMs = 600;
} // namespace

// The shown score starts equal to the score, so a new ring is painted at its final value and only
// later changes animate.
ScoreRing::ScoreRing(int score, int size, int line, QWidget *parent)
    : QWidget(parent), m_score(score), m_size(size), m_line(line), m_shown(score),
      m_animation(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Accessible::setRole(this, QAccessible::StaticText);
    setAccessibleName(QString::number(score));
    m_animation->setObjectName(QStringLiteral("scoreAnimation"));
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toDouble();
        update();
    });
}

void ScoreRing::setScore(int score)
{
    if (score == m_score)
        return;
    m_score = score;
    setAccessibleName(QString::number(score));
    m_animation->stop();
    // Starting from the drawn value, not the old target, avoids a jump when a change interrupts a
    // running animation: stopped at 62.4 on the way to 80, it goes on from 62.4.
    m_animation->setStartValue(m_shown);
    m_animation->setEndValue(double(score));
    m_animation->start();
}

int ScoreRing::arcSpan(double score)
{
    // Negative spans run clockwise in Qt. A score of 75 gives 0.75 * 360 * 16 = 4320, so -4320;
    // the clamp holds 120 to one full turn and -5 to nothing.
    return -qRound(std::clamp(score / 100.0, 0.0, 1.0) * 360 * 16);
}

qreal ScoreRing::numberPixels(int size)
{
    return size * numberShare;
}

bool ScoreRing::showsScale(int size)
{
    return size > scaleShownAbove;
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
    // A pen is centred on its path, so half the line width is taken off each side to keep the
    // stroke inside the frame.
    const qreal inset = m_line / 2.0;
    const QRectF circle = frame.adjusted(inset, inset, -inset, -inset);

    QPen track(DS::hairline(), m_line);
    track.setCapStyle(Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);

    const int shown = qRound(m_shown);
    // A zero span skips the arc, because the round cap would otherwise leave a dot at 12 o'clock.
    // The colour follows the rounded number, so 74.6 reads 75 and already has the colour of 75.
    if (const int span = arcSpan(m_shown)) {
        QPen arc(bandColor(shown), m_line);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        painter.drawArc(circle, arcStart(), span);
    }

    const QFont number = DS::monospacedDigits(DS::font(numberPixels(m_size), QFont::Bold));
    painter.setFont(number);
    painter.setPen(DS::primary());
    const QString digits = QString::number(shown);
    if (!showsScale(m_size)) {
        painter.drawText(frame, Qt::AlignCenter, digits);
        return;
    }
    const QFont caption = DS::font(DS::TextStyle::Caption);
    const qreal numberHeight = QFontMetricsF(number).height();
    const qreal captionHeight = QFontMetricsF(caption).height();
    // Number and caption are centred as one block: with heights 40 and 14 around a centre of 60,
    // the block starts at 33.
    const qreal top = frame.center().y() - (numberHeight + captionHeight) / 2;
    painter.drawText(QRectF(frame.left(), top, frame.width(), numberHeight), Qt::AlignCenter, digits);
    painter.setFont(caption);
    painter.setPen(DS::secondary());
    painter.drawText(QRectF(frame.left(), top + numberHeight, frame.width(), captionHeight), Qt::AlignCenter,
                     QStringLiteral("/ 100"));
}

} // namespace Zarvel
