#include "opportunities_tab.h"

#include "core/l10n.h"
#include "ui/page.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

OpportunitiesTab::OpportunitiesTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    auto *title = new QLabel(tx("Fırsatlar"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(Style::font(Style::TextStyle::Title3));
    page->addSection(title);
    layout->addWidget(page);
}

} // namespace Zarvel
