/*
 * Wraps a line edit with a caption and a "count/limit" counter that changes colour past the limit.
 * The limit is shown but not enforced, so longer text stays in the edit. Typing updates the
 * counter and emits edited(), while setText() updates the counter and stays silent, which lets an
 * owner fill the field without being called back.
 */
#include "limit_field.h"

#include "core/graphemes.h"
#include "core/l10n.h"
#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int spacing = 4;
// The store keeps far longer texts than any listing limit; the field must never cut.
constexpr int unlimitedLength = 1 << 24;
} // namespace

LimitField::LimitField(const QString &label, int limit, const QString &objectName, QWidget *parent)
    : QWidget(parent), m_limit(limit), m_counter(DS::plainLabel(QStringLiteral("counterLabel"), QString())),
      m_edit(new QLineEdit)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    auto *row = new QHBoxLayout;
    auto *name = DS::plainLabel(QStringLiteral("nameLabel"), label);
    QFont caption = DS::font(DS::TextStyle::Caption);
    caption.setWeight(QFont::DemiBold);
    name->setFont(caption);
    // Ties the caption to the edit, so the label names the input it belongs to.
    name->setBuddy(m_edit);
    row->addWidget(name);
    row->addStretch(1);
    m_counter->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
    row->addWidget(m_counter);
    column->addLayout(row);

    m_edit->setObjectName(objectName);
    m_edit->setMaxLength(unlimitedLength);
    m_edit->setPlaceholderText(label);
    m_edit->setAccessibleName(label);
    column->addWidget(m_edit);
    // textChanged fires for changes by code as well, textEdited for those by the user. The counter
    // follows the first, and owners hear the second.
    connect(m_edit, &QLineEdit::textChanged, this, &LimitField::updateCounter);
    connect(m_edit, &QLineEdit::textEdited, this, &LimitField::edited);
    updateCounter();
}

QString LimitField::text() const
{
    return m_edit->text();
}

void LimitField::setText(const QString &text)
{
    // Setting the same text again would still move the cursor to the end, so equal text is left
    // untouched.
    if (text == m_edit->text())
        return;
    // Keeps the cursor where the user is typing when the same page redraws.
    const QSignalBlocker blocker(m_edit);
    m_edit->setText(text);
    // The blocker also holds back textChanged, so the counter has to be updated by hand.
    updateCounter();
}

QString LimitField::counterText() const
{
    return m_counter->text();
}

void LimitField::updateCounter()
{
    // Counted with Graphemes::count because QString::size() counts UTF-16 units, where a single
    // emoji can take two or more.
    const qsizetype count = Graphemes::count(m_edit->text());
    // Reaching the limit is still allowed: 30 of 30 keeps the secondary colour, and 31 of 30 turns
    // to the down colour.
    m_over = count > m_limit;
    m_counter->setText(fill(QStringLiteral("%lld/%lld"), qint64(count), qint64(m_limit)));
    m_counter->setAccessibleName(m_counter->text());
    DS::setForeground(m_counter, m_over ? DS::down() : DS::secondary());
}

} // namespace Zarvel
