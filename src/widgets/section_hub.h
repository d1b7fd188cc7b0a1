#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace Zarvel {

class Preferences;
class SubTabs;

// A section that holds several tools: a tab row over the chosen tab's view. The choice is kept in
// a preference of the hub's own as the tab's Turkish title, whatever the interface language, and
// each choice builds the tab's view afresh.
class SectionHub : public QWidget
{
    Q_OBJECT

public:
    // The chosen tab's stored title.
    QString tabTitle() const;
    QWidget *currentView() const { return m_view; }

protected:
    // `titles` are the tabs' Turkish titles in order, each also its interface text key; `key` names
    // the choice in `preferences`.
    SectionHub(Preferences &preferences, QString key, QList<const char *> titles, int defaultIndex,
               QWidget *parent);

    int currentIndex() const { return m_index; }
    // Shows the stored tab; derived hubs call it once their constructor is done.
    void restore();
    virtual QWidget *createView(int index) = 0;

private:
    void showTab(int index);

    Preferences &m_preferences;
    QString m_key;
    QList<const char *> m_titles;
    int m_defaultIndex;
    int m_index = -1;
    SubTabs *m_tabs = nullptr;
    QVBoxLayout *m_column;
    QWidget *m_view = nullptr;
};

} // namespace Zarvel
