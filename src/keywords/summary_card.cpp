#include "summary_card.h"

#include "ui/clamped_label.h"
#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int cardPadding = 14;
constexpr int lineSpacing = 4;
constexpr int minimumGap = 4;
constexpr qreal valueSize = 24;
constexpr QSize extraBox(90, 40);
} // namespace

SummaryCard::SummaryCard(const QString &title, const QColor &tint, QWidget *extra, QWidget *parent)
    : Surface(cardPadding, parent), m_tint(tint), m_extra(extra)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(lineSpacing);
    lines->addStretch(1);
    m_title = DS::plainLabel(QStringLiteral("titleLabel"), title);
    m_title->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_title, DS::secondary());
    lines->addWidget(m_title);
    m_value = DS::plainLabel(QStringLiteral("valueLabel"),
                             DS::monospacedDigits(DS::font(valueSize, QFont::DemiBold)));
    lines->addWidget(m_value);
    // One line that ends in an ellipsis rather than widening the card.
    m_note = new ClampedLabel({}, 1);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_note, DS::secondary());
    m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lines->addWidget(m_note);
    row->addLayout(lines, 1);
    row->addSpacing(minimumGap);
    if (m_extra) {
        // The frame caps a view that fills what it is offered (the sparkline). A view of a fixed size
        // keeps it: the twelve circles of the gauge need more than the frame's width.
        if (m_extra->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
            m_extra->setMaximumHeight(extraBox.height());
        else
            m_extra->setMaximumSize(extraBox);
        row->addWidget(m_extra, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    body()->addLayout(row, 1);
    setAccessibleName(title);
}

QString SummaryCard::title() const
{
    return m_title->text();
}

QString SummaryCard::value() const
{
    return m_value->text();
}

QString SummaryCard::note() const
{
    return m_note->text();
}

void SummaryCard::setValue(const QString &value)
{
    m_value->setText(value);
}

void SummaryCard::setNote(const QString &note)
{
    m_note->setText(note);
    m_note->setToolTip(note);
}

} // namespace Zarvel
