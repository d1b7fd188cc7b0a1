/*
 * Shows a word beside its best rank on a painted capsule. The word is fixed at construction, while
 * setBest() changes the rank label and, through isTop(), the fill that paintEvent() picks.
 */
#include "hidden_word_chip.h"

#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zarvel {

namespace {
constexpr qint64 topTen = 10;
constexpr float topOpacity = 0.15f;
} // namespace

HiddenWordChip::HiddenWordChip(const QString &word, QWidget *parent) : QWidget(parent), m_word(word)
{
    setObjectName(QStringLiteral("wordChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(4);
    auto *text = DS::plainLabel(QStringLiteral("wordLabel"), word);
    text->setFont(DS::font(DS::TextStyle::Callout));
    row->addWidget(text);
    m_rank = DS::plainLabel(QStringLiteral("bestLabel"), DS::font(DS::TextStyle::Callout));
    DS::setForeground(m_rank, DS::secondary());
    row->addWidget(m_rank);
}

// An unchanged rank causes no repaint.
void HiddenWordChip::setBest(qint64 best)
{
    if (best == m_best)
        return;
    m_best = best;
    m_rank->setText(u'#' + QString::number(best));
    // The fill depends on m_best, so the chip itself must repaint, not just its label.
    update();
}

// The limit is inclusive: rank 10 is top, rank 11 is not.
bool HiddenWordChip::isTop() const
{
    return m_best <= topTen;
}

void HiddenWordChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = DS::up();
    fill.setAlphaF(topOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isTop() ? fill : DS::hairline());
    // A radius of half the height makes the ends round at any size.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}

} // namespace Zarvel
