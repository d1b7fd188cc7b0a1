/*
 * Draws a found term as a button whose content is a row of child labels instead of the button's
 * own text. The state is fixed at construction and picks the icon, the colours, the tooltip and
 * whether the chip can be pressed, so a new state needs a new chip. As the button has no text, its
 * sizes come from the layout and its accessible name is set by hand.
 */
#include "keyword_chip.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zarvel {

namespace {
constexpr int symbolSize = 11;
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr int spacing = 4;
} // namespace

KeywordChip::KeywordChip(const QString &term, std::optional<qint64> count, State state, QWidget *parent)
    : QPushButton(parent), m_term(term), m_state(state)
{
    setObjectName(QStringLiteral("keywordChip"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    const QString symbol = state == State::tracked   ? QStringLiteral("checkmark")
                           : state == State::pending ? QStringLiteral("hourglass")
                                                     : QStringLiteral("plus");
    const QColor color = state == State::add ? DS::primary() : DS::secondary();
    // The label is a row of its own, so that the count can take the secondary colour.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    auto *icon = new SymbolLabel(symbol, symbolSize);
    DS::setForeground(icon, color);
    row->addWidget(icon);
    QLabel *text = DS::plainLabel(QStringLiteral("termLabel"), term);
    text->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(text, color);
    row->addWidget(text);
    if (count) {
        QLabel *number = DS::plainLabel(QStringLiteral("countLabel"), QString::number(*count));
        number->setFont(DS::font(DS::TextStyle::Callout));
        DS::setForeground(number, DS::secondary());
        row->addWidget(number);
    }
    // The labels cover the button, so they must let the mouse through for hovers and clicks to
    // reach it. This reaches just the children that exist now and has to follow the last
    // addWidget().
    for (QWidget *part : findChildren<QWidget *>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(count ? term + u' ' + QString::number(*count) : term);
    hint(this, state == State::tracked ? tx("Zaten takipte") : tx("Takibe ekle"));
    // A term on its way needs no second press; a tracked one stays readable and does nothing.
    setEnabled(state != State::pending);
}

// QPushButton would measure its empty text and ignore the row of labels.
QSize KeywordChip::sizeHint() const
{
    return layout()->sizeHint();
}

QSize KeywordChip::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void KeywordChip::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DS::hairline());
        // The inset of half a pixel keeps the smoothed edge inside the widget: a chip of 100 by 24
        // gets a box of 99 by 23 with a radius of 11.5.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    QPushButton::paintEvent(event);
}

} // namespace Zarvel
