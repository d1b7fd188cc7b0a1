/*
 * Stacks a title, a value and a note in the body of a surface. The labels themselves hold the
 * texts: the getters and setters go straight to them, so there is no second copy to keep in step.
 * The note's row is present only while its text is not empty, a rule that both the constructor and
 * setNote() apply.
 */
#include "stat_card.h"

#include "clamped_label.h"
#include "ds.h"
#include "fitting_label.h"

#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int statPadding = 14;
constexpr int itemSpacing = 4;
constexpr qreal valueSize = 22;
constexpr qreal valueMinimumScale = 0.6;
constexpr int noteLines = 2;
} // namespace

StatCard::StatCard(const QString &icon, const QString &title, const QString &value, const QString &note,
                   const QColor &tint, QWidget *parent)
    : Surface(statPadding, parent), m_icon(icon), m_tint(tint), m_title(new ClampedLabel(title, 1, this)),
      m_value(new FittingLabel(value, valueMinimumScale, this)),
      m_note(new ClampedLabel(note, noteLines, this))
{
    // Surface sets the spacing of its body to 0, so the gap between the rows has to be set here.
    body()->setSpacing(itemSpacing);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_value->setObjectName(QStringLiteral("valueLabel"));
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_title->setFont(DS::font(DS::TextStyle::Caption));
    m_note->setFont(DS::font(DS::TextStyle::Caption));
    m_value->setFont(DS::monospacedDigits(DS::font(valueSize, QFont::DemiBold)));
    DS::setForeground(m_title, DS::secondary());
    DS::setForeground(m_note, DS::secondary());
    body()->addWidget(m_title);
    body()->addWidget(m_value);
    body()->addWidget(m_note);
    // A layout gives a hidden widget neither room nor spacing, so a card without a note ends at
    // its value.
    m_note->setVisible(!note.isEmpty());
}

QString StatCard::title() const
{
    return m_title->text();
}

void StatCard::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString StatCard::value() const
{
    return m_value->text();
}

void StatCard::setValue(const QString &value)
{
    m_value->setText(value);
}

QString StatCard::note() const
{
    return m_note->text();
}

void StatCard::setNote(const QString &note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

} // namespace Zarvel
