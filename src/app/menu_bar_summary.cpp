#include "menu_bar_summary.h"

#include "core/l10n.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

MenuBarSummary::MenuBarSummary(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *column = new QVBoxLayout(this);
    auto *title = new QLabel(tx("Zarvel"));
    title->setFont(Style::font(Style::TextStyle::Headline));
    column->addWidget(title);
}

} // namespace Zarvel
