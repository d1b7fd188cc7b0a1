/*
 * Nests a padded column inside a coloured canvas that fills the scroll area; sections go into the
 * column's vertical layout, above a stretch that the constructor puts there first.
 */
#include "page.h"

#include "ds.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int pagePadding = 24;
constexpr int sectionSpacing = 16;
constexpr int columnMaximumWidth = 1200;
} // namespace

Page::Page(QWidget *parent)
    : QScrollArea(parent), m_column(new QWidget), m_sections(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    // The canvas follows the viewport's width; kept at its own size instead, the column could not
    // widen or narrow with the page.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("pageCanvas"));
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, DS::canvas());
    canvas->setPalette(palette);
    canvas->setAutoFillBackground(true);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);

    m_column->setObjectName(QStringLiteral("pageColumn"));
    m_column->setMaximumWidth(columnMaximumWidth);
    m_sections->setContentsMargins(pagePadding, pagePadding, pagePadding, pagePadding);
    m_sections->setSpacing(sectionSpacing);
    m_sections->addStretch(1);

    // Only the column stretches, so beyond its maximum width the two sides share the rest.
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(0);
    row->addWidget(m_column, 1);
    row->addStretch(0);
    setWidget(canvas);
}

void Page::addSection(QWidget *section)
{
    // The last item is the stretch that keeps sections at the top, so each goes in before it: with
    // two sections the count is 3 and the new one lands at index 2.
    m_sections->insertWidget(m_sections->count() - 1, section);
}

} // namespace Zarvel
