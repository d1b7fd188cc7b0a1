/*
 * Builds a page with a single heading: the raw UTF-8 title is kept for title(), while the label
 * shows what tx() returns for the same key, so the two can differ by interface language.
 */
#include "placeholder_page.h"

#include "core/l10n.h"
#include "ui/page.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

PlaceholderPage::PlaceholderPage(const char *title, QWidget *parent)
    : QWidget(parent), m_title(QString::fromUtf8(title))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    auto *label = new QLabel(tx(title));
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setFont(Style::font(Style::TextStyle::Title3));
    page->addSection(label);
    layout->addWidget(page);
}

} // namespace Zarvel
