/*
 * Shows a signed number as an arrow and a bare magnitude. The constructor builds the row once and
 * ends in setChange(), which rewrites symbol, text, accessible name and colour together. text(),
 * symbol() and color() read back from the children and the palette, so they report what is
 * displayed, while change() returns the number as given.
 */
#include "change_badge.h"

#include "accessible.h"
#include "ds.h"
#include "symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Zarvel {

namespace {
constexpr int symbolSize = 10;
constexpr int itemSpacing = 2;
} // namespace

ChangeBadge::ChangeBadge(std::optional<qint64> change, QWidget *parent)
    : QWidget(parent), m_symbol(new SymbolLabel({}, symbolSize, this)), m_text(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(itemSpacing);
    m_symbol->setObjectName(QStringLiteral("changeSymbol"));
    m_text->setObjectName(QStringLiteral("changeLabel"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(DS::monospacedDigits(m_text->font()));
    row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Accessible::setRole(this, QAccessible::StaticText);
    // Comes last because it writes to both children and to the palette.
    setChange(change);
}

void ChangeBadge::setChange(std::optional<qint64> change)
{
    m_change = change;
    // An absent change and a zero one look alike, though m_change still tells them apart.
    const qint64 value = change.value_or(0);
    if (value == 0) {
        // Emptied as well as hidden, because symbol() reads the label and has to answer empty
        // here.
        m_symbol->setSymbol({});
        m_symbol->hide();
        m_text->setText(QStringLiteral("-"));
        setAccessibleName(m_text->text());
        DS::setForeground(this, DS::secondary());
        return;
    }
    // The magnitude in unsigned arithmetic: the most negative change has no positive twin.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    m_symbol->setSymbol(value > 0 ? QStringLiteral("arrow.up") : QStringLiteral("arrow.down"));
    m_symbol->show();
    // A change of -3 gives "arrow.down", the text "3" and the accessible name "-3".
    m_text->setText(QString::number(magnitude));
    // The arrow is drawn; the name carries its direction as a sign.
    setAccessibleName((value > 0 ? u'+' : u'-') + m_text->text());
    DS::setForeground(this, value > 0 ? DS::up() : DS::down());
}

QString ChangeBadge::text() const
{
    return m_text->text();
}

QString ChangeBadge::symbol() const
{
    return m_symbol->symbol();
}

QColor ChangeBadge::color() const
{
    return palette().color(QPalette::WindowText);
}

} // namespace Zarvel
