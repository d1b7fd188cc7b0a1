#include "keyword_chip.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/style.h"

#include <QPainter>

namespace Zarvel {

namespace {
constexpr int symbolSize = 11;
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
} // namespace

KeywordChip::KeywordChip(const QString &term, std::optional<qint64> count, State state, QWidget *parent)
    : QPushButton(parent), m_term(term), m_state(state)
{
    setObjectName(QStringLiteral("keywordChip"));
    setFlat(true);
    setFont(Style::font(Style::TextStyle::Callout));
    setCursor(Qt::PointingHandCursor);
    QString text = term;
    if (count)
        text += u' ' + QString::number(*count);
    setText(text);
    const QString symbol = state == State::tracked   ? QStringLiteral("checkmark")
                           : state == State::pending ? QStringLiteral("hourglass")
                                                     : QStringLiteral("plus");
    const QColor color = state == State::add ? Style::primary() : Style::secondary();
    Icons::apply(this, symbol, color);
    setIconSize(QSize(symbolSize, symbolSize));
    Style::setForeground(this, color);
    hint(this, state == State::tracked ? tx("Zaten takipte") : tx("Takibe ekle"));
    // A term on its way needs no second press; a tracked one stays readable and does nothing.
    setEnabled(state != State::pending);
    setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
}

void KeywordChip::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DS::hairline());
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    QPushButton::paintEvent(event);
}

} // namespace Zarvel
