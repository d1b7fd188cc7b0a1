/*
 * Hosts the settings panes as tabs and remembers the open one. A single table drives it all: it
 * gives the tabs their order, titles and icons, and its untranslated titles are also the values
 * saved in the preferences. The constructor builds each pane up front, restores the saved tab and
 * only then starts saving changes. Services are kept as references and passed to the panes, so
 * they have to outlive the view.
 */
#include "settings_view.h"

#include "claude_pane.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "core/store.h"
#include "data_pane.h"
#include "general_pane.h"
#include "integrations_pane.h"
#include "ui/ds.h"
#include "ui/icons.h"
#include "widgets/about_view.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Zarvel {

namespace {

constexpr QSize windowSize(620, 560);

struct PaneInfo
{
    SettingsView::Pane pane;
    const char *title;
    const char *symbol;
};

// The order matters twice: it is the order of the tabs, and rawValue uses the enum's value as an
// index, so each entry has to stand at the position of its Pane. Changing a title also changes the
// saved value, and a choice saved under the old title then falls back to general.
constexpr PaneInfo panes[] = {
    {SettingsView::Pane::general, QT_TRID_NOOP("Genel"), "gearshape"},
    {SettingsView::Pane::ai, QT_TRID_NOOP("Claude AI"), "sparkles"},
    {SettingsView::Pane::integrations, QT_TRID_NOOP("Entegrasyonlar"), "puzzlepiece.extension"},
    {SettingsView::Pane::data, QT_TRID_NOOP("Veri"), "externaldrive"},
    {SettingsView::Pane::about, QT_TRID_NOOP("Hakkında"), "info.circle"},
};

} // namespace

SettingsView::SettingsView(Store &store, Keychain &keychain, Updater &updater, UrlOpener &opener,
                           FilePanels &panels, ConnectionTests &tests, Relauncher &relauncher,
                           QWidget *parent)
    : QWidget(parent), m_store(store), m_keychain(keychain), m_updater(updater), m_opener(opener),
      m_panels(panels), m_tests(tests), m_relauncher(relauncher), m_tabs(new QTabWidget(this))
{
    setFixedSize(windowSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setDocumentMode(true);
    // The tab shows the translated title, while the plain one identifies the pane; addTab takes
    // ownership of the widget that content returns.
    for (const PaneInfo &info : panes)
        m_tabs->addTab(content(info.pane), Icons::icon(QString::fromLatin1(info.symbol), DS::primary()),
                       tx(info.title));
    layout->addWidget(m_tabs);
    // Restored before the signal is connected, so opening the window does not write the
    // preference.
    setCurrentPane(storedPane(m_store.preferences()));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_store.preferences().setValue(QString::fromLatin1(paneKey), rawValue(currentPane()));
    });
}

QList<SettingsView::Pane> SettingsView::allPanes()
{
    QList<Pane> all;
    for (const PaneInfo &info : panes)
        all.append(info.pane);
    return all;
}

QString SettingsView::rawValue(Pane pane)
{
    // Does not go through tx, so "Veri" is saved as "Veri" in any language and is found again
    // after the language changes.
    return QString::fromUtf8(panes[int(pane)].title);
}

std::optional<SettingsView::Pane> SettingsView::pane(const QString &rawValue)
{
    for (const PaneInfo &info : panes) {
        if (rawValue == QString::fromUtf8(info.title))
            return info.pane;
    }
    return std::nullopt;
}

SettingsView::Pane SettingsView::storedPane(Preferences &preferences)
{
    preferences.sync();
    // A saved title that matches no entry, such as one since renamed, opens the general pane.
    return pane(preferences.stringValue(QString::fromLatin1(paneKey))).value_or(Pane::general);
}

SettingsView::Pane SettingsView::currentPane() const
{
    // Tab index and table position are the same number. Without a current tab the index is -1, and
    // value then returns general.
    return allPanes().value(m_tabs->currentIndex(), Pane::general);
}

void SettingsView::setCurrentPane(Pane pane)
{
    // The reverse of currentPane: the position in the table is the tab to open.
    m_tabs->setCurrentIndex(int(allPanes().indexOf(pane)));
}

QWidget *SettingsView::content(Pane pane)
{
    // There is no default case, so a compiler can warn when a new Pane has no widget here.
    switch (pane) {
    case Pane::general:
        return new GeneralPane(m_store, m_keychain, m_updater, m_relauncher);
    case Pane::ai:
        return new ClaudePane(m_keychain, m_tests, m_opener);
    case Pane::integrations:
        return new IntegrationsPane(m_store.preferences(), m_panels, m_tests);
    case Pane::data:
        return new DataPane(m_store, m_opener, m_panels);
    case Pane::about:
        return about();
    }
    return nullptr;
}

QWidget *SettingsView::about()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("aboutScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view becomes the property of the scroll area at setWidget, and the scroll area that of
    // the tabs.
    auto *view = new AboutView(m_store, m_opener, false);
    view->setObjectName(QStringLiteral("aboutView"));
    scroll->setWidget(view);
    return scroll;
}

} // namespace Zarvel
