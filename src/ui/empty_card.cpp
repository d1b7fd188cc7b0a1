/*
 * Builds a column of symbol, title and wrapping text in the constructor and offers no way to
 * change them later. The getters ask the child widgets, which hold the only copies of the three
 * strings.
 */
#include "empty_card.h"

#include "ds.h"
#include "symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int iconSize = 30;
constexpr int itemSpacing = 8;
constexpr int verticalPadding = 24;
constexpr int textMaximumWidth = 420;
} // namespace

EmptyCard::EmptyCard(const QString &icon, const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent), m_icon(new SymbolLabel(icon, iconSize, this)), m_title(new QLabel(title, this)),
      m_text(new QLabel(text, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    column->setSpacing(itemSpacing);

    m_icon->setObjectName(QStringLiteral("iconSymbol"));
    // Coloured on the symbol and the text separately, not on the card, so that the title keeps the
    // normal text colour.
    DS::setForeground(m_icon, DS::tertiary());
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(DS::font(DS::TextStyle::Headline));
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_text->setFont(DS::font(DS::TextStyle::Callout));
    m_text->setWordWrap(true);
    m_text->setMaximumWidth(textMaximumWidth);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    DS::setForeground(m_text, DS::secondary());
    for (QLabel *label : {m_title, m_text}) {
        // Markup in a title or text, such as "<b>", is shown as typed.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The alignment keeps the symbol at its own width in the middle; without it the layout would
    // stretch it across the column.
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_title);
    // Only the text stretches, up to its maximum width; the two sides share what is left.
    auto *centred = new QHBoxLayout;
    centred->setSpacing(0);
    // In a card 600 wide the text takes its 420 and each side gets 90; in one narrower than 420
    // the sides shrink to nothing and the text wraps earlier.
    centred->addStretch(0);
    centred->addWidget(m_text, 1);
    centred->addStretch(0);
    column->addLayout(centred);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString EmptyCard::icon() const
{
    return m_icon->symbol();
}

QString EmptyCard::title() const
{
    return m_title->text();
}

QString EmptyCard::text() const
{
    return m_text->text();
}

} // namespace Zarvel
