/*
 * A button that shows one section as symbol, title and optional count. Child labels show the
 * content, while paintEvent() only draws the highlight behind them. The selected flag drives both
 * the highlight and the label colours, so setSelected() refreshes the two together. A click does
 * not select the row; its owner does that.
 */
#include "sidebar_row.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {
constexpr int verticalPadding = 4;
constexpr int horizontalPadding = 6;
constexpr int symbolSize = 16;
constexpr int labelSpacing = 8;
constexpr qreal cornerRadius = 6;
} // namespace

SidebarRow::SidebarRow(AppSection section, QWidget *parent)
    : QAbstractButton(parent), m_section(section),
      m_symbol(new SymbolLabel(AppSections::symbol(section), symbolSize)),
      m_title(new QLabel(tx(AppSections::title(section)))), m_count(new QLabel)
{
    setObjectName(AppSections::rawValue(section) + QStringLiteral("Row"));
    setText(m_title->text());
    setAccessibleName(m_title->text());
    setCursor(Qt::PointingHandCursor);
    // Tab can reach the row, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(labelSpacing);
    m_title->setFont(DS::font(DS::TextStyle::Body));
    m_count->setObjectName(QStringLiteral("countLabel"));
    m_count->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
    m_count->hide();
    row->addWidget(m_symbol);
    row->addWidget(m_title);
    row->addStretch(1);
    row->addWidget(m_count);
    applyForeground();
}

void SidebarRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    applyForeground();
    update();
}

void SidebarRow::setCount(qsizetype count)
{
    // A count of 0 still sets the text but hides the label, so countText() then returns an empty
    // string.
    m_count->setText(fill(tx("%lld"), qint64(count)));
    m_count->setVisible(count != 0);
}

QString SidebarRow::countText() const
{
    // Asks for visibility relative to the row, so the answer is right even before the window is
    // shown, when isVisible() would be false.
    return m_count->isVisibleTo(this) ? m_count->text() : QString();
}

QSize SidebarRow::sizeHint() const
{
    return layout()->sizeHint();
}

void SidebarRow::paintEvent(QPaintEvent *)
{
    // An unselected row paints nothing, so the background behind it shows through.
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, palette().color(QPalette::Highlight));
}

void SidebarRow::applyForeground()
{
    const QColor text = m_selected ? QColor(Qt::white) : DS::primary();
    DS::setForeground(m_symbol, text);
    DS::setForeground(m_title, text);
    QColor secondary = text;
    // The count keeps the title's colour and differs in opacity alone: 0.8 on the highlight,
    // otherwise the opacity of the secondary colour.
    secondary.setAlphaF(m_selected ? 0.8f : DS::secondary().alphaF());
    DS::setForeground(m_count, secondary);
}

} // namespace Zarvel
