#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace Zarvel {

class Preferences;
class SubTabs;

// One tab of a hub: its Turkish title, which is also the stored form and the interface text key,
// and what builds its view.
struct HubPage
{
    const char *title;
    std::function<QWidget *()> make;
};

// A section that holds several tools: a tab row over the chosen tab's view. The choice is kept in
// a preference of the hub's own as the tab's Turkish title, whatever the interface language, and
// each choice builds the tab's view afresh.
class SectionHub : public QWidget
{
    Q_OBJECT

public:
    // Opens on the stored tab; `key` names the choice in `preferences`.
    SectionHub(Preferences &preferences, QString key, QList<HubPage> pages, int defaultIndex,
               QWidget *parent = nullptr);

    // The chosen tab's stored title.
    QString tabTitle() const;
    QWidget *currentView() const { return m_view; }

private:
    void showTab(int index);

    Preferences &m_preferences;
    QString m_key;
    QList<HubPage> m_pages;
    int m_index = -1;
    SubTabs *m_tabs = nullptr;
    QVBoxLayout *m_column;
    QWidget *m_view = nullptr;
};

} // namespace Zarvel
