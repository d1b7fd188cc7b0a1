#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QTabWidget;

namespace Zarvel {

class ConnectionTests;
class FilePanels;
class Keychain;
class Preferences;
class Relauncher;
class Store;
class Updater;
class UrlOpener;

// The content of the settings window: five tabs, opened on the one chosen last.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    // The tabs in order. A pane's stored name is its Turkish title.
    enum class Pane { general, ai, integrations, data, about };

    SettingsView(Store &store, Keychain &keychain, Updater &updater, UrlOpener &opener, FilePanels &panels,
                 ConnectionTests &tests, Relauncher &relauncher, QWidget *parent = nullptr);

    static constexpr auto paneKey = "settingsPane";
    static QList<Pane> allPanes();
    static QString rawValue(Pane pane);
    static std::optional<Pane> pane(const QString &rawValue);
    // The stored pane; general when none or an unknown one is stored.
    static Pane storedPane(Preferences &preferences);

    Pane currentPane() const;
    void setCurrentPane(Pane pane);

private:
    QWidget *content(Pane pane);
    QWidget *about();

    Store &m_store;
    Keychain &m_keychain;
    Updater &m_updater;
    UrlOpener &m_opener;
    FilePanels &m_panels;
    ConnectionTests &m_tests;
    Relauncher &m_relauncher;
    QTabWidget *m_tabs;
};

} // namespace Zarvel
