/*
 * Lays out the window's left column and turns clicks in it into signals. From top to bottom it
 * stacks a toolbar, the brand header with the app switcher, a scrolling list of section rows and
 * the footer. A click on a row only emits sectionChosen() and does not move the selection, so
 * whoever handles the signal has to call setSection() to mark the new row. The keyword count takes
 * a separate path: a change in the store runs refreshCount(), which reads the store again and
 * updates one row.
 */
#include "sidebar.h"

#include "brand_header.h"
#include "core/l10n.h"
#include "core/store.h"
#include "sidebar_footer.h"
#include "sidebar_row.h"
#include "ui/ds.h"
#include "ui/icons.h"
#include "widgets/app_switcher.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int sidebarMinimumWidth = 220;
constexpr int headerSpacing = 10;
constexpr int headerPadding = 10;
constexpr int headerTop = 4;
constexpr int headerBottom = 6;
constexpr int listInset = 4;
constexpr int groupSpacing = 10;
constexpr int headingInset = 6;
constexpr int headingBottom = 2;
constexpr int footerPadding = 12;
constexpr int footerBottom = 8;
constexpr int addIconSize = 16;
} // namespace

Sidebar::Sidebar(Store &store, Http::Client &http, UrlOpener &opener, AppSection section, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    setMinimumWidth(sidebarMinimumWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The column's own toolbar.
    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(headerPadding, headerTop, headerPadding, 0);
    // The stretch takes the free width, so the add button sits at the trailing edge.
    toolbar->addStretch(1);
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("addAppButton"));
    add->setAutoRaise(true);
    add->setIconSize(QSize(addIconSize, addIconSize));
    Icons::apply(add, QStringLiteral("plus"), DS::secondary());
    add->setToolTip(tx("Uygulama ekle"));
    add->setAccessibleName(tx("Uygulama ekle"));
    connect(add, &QToolButton::clicked, this, &Sidebar::addAppRequested);
    toolbar->addWidget(add);
    column->addLayout(toolbar);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(headerPadding, headerTop, headerPadding, headerBottom);
    header->setSpacing(headerSpacing);
    auto *brand = new BrandHeader;
    connect(brand, &BrandHeader::aboutRequested, this, &Sidebar::aboutRequested);
    connect(brand, &BrandHeader::settingsRequested, this, &Sidebar::settingsRequested);
    header->addWidget(brand);
    auto *switcher = new AppSwitcher(m_store, http, opener);
    connect(switcher, &AppSwitcher::addAppRequested, this, &Sidebar::addAppRequested);
    header->addWidget(switcher);
    column->addLayout(header);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sectionList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // buildList() also fills `m_rows`, so it has to run before setSection() and refreshCount() at
    // the end of the constructor; with an empty list both would do nothing.
    scroll->setWidget(buildList());
    // QScrollArea::setWidget() switches on the background fill of the widget it is given, so both
    // fills are turned off only after that call. Set earlier, the list's own flag would be
    // overwritten.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);
    // The list is the only item of the column with a stretch factor, so it takes all spare height
    // and keeps the footer at the bottom.
    column->addWidget(scroll, 1);

    // The padding belongs to the footer, so that a hidden footer leaves no space either.
    auto *footer = new SidebarFooter(opener, store.demo());
    footer->setContentsMargins(footerPadding, 0, footerPadding, footerBottom);
    column->addWidget(footer);

    setSection(section);
    connect(&m_store, &Store::changed, this, &Sidebar::refreshCount);
    // The signal reports later changes only, so the first count is read by hand.
    refreshCount();
}

void Sidebar::setSection(AppSection section)
{
    // Every row is visited, so the old one is cleared in the same pass that marks the new one.
    for (SidebarRow *row : std::as_const(m_rows))
        row->setSelected(row->section() == section);
}

// Makes the headings and rows group by group, and appends each row to `m_rows`. The returned
// widget owns the rows and `m_rows` merely points at them, so a second call would add a second
// set.
QWidget *Sidebar::buildList()
{
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(listInset, 0, listInset, 0);
    rows->setSpacing(0);
    for (AppSectionGroup group : AppSections::allGroups()) {
        auto *heading = new QLabel(tx(AppSections::groupTitle(group)));
        heading->setObjectName(QStringLiteral("groupLabel"));
        heading->setFont(DS::font(DS::TextStyle::Subheadline));
        // The layout has no spacing of its own, so the gap above a group is the heading's top
        // margin.
        heading->setContentsMargins(headingInset, groupSpacing, 0, headingBottom);
        DS::setForeground(heading, DS::secondary());
        rows->addWidget(heading);
        for (AppSection section : AppSections::sections(group)) {
            auto *row = new SidebarRow(section);
            connect(row, &SidebarRow::clicked, this, [this, section] { Q_EMIT sectionChosen(section); });
            m_rows.append(row);
            rows->addWidget(row);
        }
    }
    rows->addStretch(1);
    return list;
}

void Sidebar::refreshCount()
{
    // All of the app's keywords in the country: the keyword table's tag filter plays no part here.
    const qsizetype count = m_store.visibleKeywords().size();
    // Only the keywords row is ever given a count; the others keep theirs hidden, as SidebarRow's
    // constructor left it.
    for (SidebarRow *row : std::as_const(m_rows)) {
        if (row->section() == AppSection::keywords)
            row->setCount(count);
    }
}

} // namespace Zarvel
