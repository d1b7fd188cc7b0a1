/*
 * Shows one title line made of the selected app's name and the section's title. A store change and
 * a call to setSection() both end in refresh(), which rebuilds the whole text, so neither part can
 * lag behind the other.
 */
#include "app_header.h"

#include "core/l10n.h"
#include "core/store.h"
#include "shell/components/style.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 24;
constexpr int verticalPadding = 12;
} // namespace

AppHeader::AppHeader(Store &store, QWidget *parent) : QWidget(parent), m_store(store), m_title(new QLabel)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Style::font(Style::TextStyle::Title3));
    row->addWidget(m_title);
    row->addStretch(1);
    connect(&m_store, &Store::changed, this, &AppHeader::refresh);
    // Fills the title at once, with the default section until setSection() is called.
    refresh();
}

void AppHeader::setSection(AppSection section)
{
    m_section = section;
    refresh();
}

void AppHeader::refresh()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    const QString name = app ? app->name : QString();
    m_title->setText(name + QStringLiteral(" \u203A ") + tx(AppSections::title(m_section)));
}

} // namespace Zarvel
