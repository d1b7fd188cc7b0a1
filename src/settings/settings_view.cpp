#include "settings_view.h"

#include "core/l10n.h"
#include "ui/page.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr QSize windowSize(620, 560);
} // namespace

SettingsView::SettingsView(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setFixedSize(windowSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    auto *title = new QLabel(tx("Ayarlar"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(Style::font(Style::TextStyle::Title3));
    page->addSection(title);
    layout->addWidget(page);
}

} // namespace Zarvel
