/*
 * Joins the tab row, the stored choice and the view on show. A selection by the user is saved
 * first and then passed to showTab(), while the constructor calls showTab() directly, so falling
 * back to the default tab does not itself write to the preference here.
 */
#include "section_hub.h"

#include "core/l10n.h"
#include "core/preferences.h"
#include "ui/sub_tabs.h"

#include <QVBoxLayout>

namespace Zarvel {

SectionHub::SectionHub(Preferences &preferences, QString key, QList<HubPage> pages, int defaultIndex,
                       QWidget *parent)
    : QWidget(parent), m_preferences(preferences), m_key(std::move(key)), m_pages(std::move(pages)),
      m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    QStringList items;
    for (const HubPage &page : m_pages)
        items.append(QString::fromUtf8(page.title));
    m_tabs = new SubTabs(
        items, [](const QString &item) { return tx(item.toUtf8().constData()); }, this);
    m_tabs->setObjectName(QStringLiteral("hubTabs"));
    m_column->addWidget(m_tabs);
    connect(m_tabs, &SubTabs::selectionChanged, this, [this](const QString &item) {
        m_preferences.setValue(m_key, item);
        showTab(int(m_tabs->items().indexOf(item)));
    });
    // Only an exact stored title counts: another language's title or a spelling without the
    // Turkish letters falls back to the default tab.
    const qsizetype stored = m_tabs->items().indexOf(m_preferences.stringValue(m_key));
    showTab(stored < 0 ? defaultIndex : int(stored));
}

QString SectionHub::tabTitle() const
{
    return m_index < 0 ? QString() : QString::fromUtf8(m_pages[m_index].title);
}

void SectionHub::showTab(int index)
{
    // The index must be valid for m_pages, which is read unchecked below, so the hub needs at
    // least one page.
    m_index = index;
    m_tabs->setSelection(m_tabs->items().value(index));
    // The old view is destroyed before the next is built, so two views do not exist together; on
    // the first call the pointer is null and delete does nothing.
    delete m_view;
    m_view = m_pages[index].make();
    m_column->addWidget(m_view, 1);
}

} // namespace Zarvel
