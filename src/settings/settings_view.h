#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QTabWidget;

namespace Zarvel {

class Store;

// The content of the settings window: five tabs, opened on the one chosen last.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    // The tabs in order. A pane's stored name is its Turkish title.
    enum class Pane { general, ai, integrations, data, about };

    explicit SettingsView(Store &store, QWidget *parent = nullptr);

    static constexpr auto paneKey = "settingsPane";
    static QList<Pane> allPanes();
    static QString rawValue(Pane pane);
    static std::optional<Pane> pane(const QString &rawValue);
    // The stored pane; general when none or an unknown one is stored.
    static Pane storedPane();

    Pane currentPane() const;
    void setCurrentPane(Pane pane);

private:
    QWidget *content(Pane pane);
    QWidget *about();

    Store &m_store;
    QTabWidget *m_tabs;
};

} // namespace Zarvel
