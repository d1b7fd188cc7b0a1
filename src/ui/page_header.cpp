/*
 * Builds a row of two parts: a text column that takes the spare width, and the controls after it.
 * The column stacks the overline, a title row of its own and the intro. The setters change the
 * labels in place, and those of the overline and intro also hide an emptied label, so that its
 * line takes no room.
 */
#include "page_header.h"

#include "ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int headingSpacing = 4;
constexpr int symbolSpacing = 6;
} // namespace

PageHeader::PageHeader(const QString &title, const QString &intro, QWidget *parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)), m_titleRow(new QHBoxLayout), m_overline(new QLabel),
      m_title(new QLabel(title)), m_intro(new QLabel(intro))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(headingSpacing);
    m_overline->setObjectName(QStringLiteral("overlineLabel"));
    QFont overline = DS::font(DS::TextStyle::Subheadline);
    overline.setWeight(QFont::Medium);
    m_overline->setFont(overline);
    DS::setForeground(m_overline, DS::secondary());
    m_overline->hide();
    heading->addWidget(m_overline);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(DS::boldFont(DS::TextStyle::Title3));
    m_titleRow->setSpacing(symbolSpacing);
    m_titleRow->addWidget(m_title, 1);
    heading->addLayout(m_titleRow);
    m_intro->setObjectName(QStringLiteral("introLabel"));
    m_intro->setWordWrap(true);
    DS::setForeground(m_intro, DS::secondary());
    m_intro->setVisible(!intro.isEmpty());
    heading->addWidget(m_intro);
    m_row->addLayout(heading, 1);
}

void PageHeader::addTrailing(QWidget *control, Qt::Alignment alignment)
{
    m_row->addWidget(control, 0, alignment);
}

void PageHeader::addLeading(QWidget *symbol)
{
    // Going by the title's index puts each symbol directly before the title: the first goes in at
    // 0, a second at 1, between the first and the title.
    m_titleRow->insertWidget(m_titleRow->indexOf(m_title), symbol);
}

// Replaces the Title3 font set at construction; the title stays bold in whichever style is given.
void PageHeader::setTitleStyle(DS::TextStyle style)
{
    m_title->setFont(DS::boldFont(style));
}

void PageHeader::setOverline(const QString &text)
{
    m_overline->setText(text);
    m_overline->setVisible(!text.isEmpty());
}

void PageHeader::setTitle(const QString &text)
{
    m_title->setText(text);
}

void PageHeader::setIntro(const QString &text)
{
    m_intro->setText(text);
    m_intro->setVisible(!text.isEmpty());
}

} // namespace Zarvel
