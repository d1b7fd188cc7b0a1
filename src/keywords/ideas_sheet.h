#pragma once

#include "core/net.h"
#include "services/idea_search.h"
#include "ui/sheet.h"

#include <QList>
#include <QSet>

class QLineEdit;
class QTableWidget;

namespace Zarvel {

class FailureLine;
class Onboarding;
class Spinner;
class Store;

// Turns a seed into related search phrases with estimated popularity and difficulty, searched one
// at a time, each addable to the selected app with one click.
class IdeasSheet : public Sheet
{
    Q_OBJECT

public:
    using Idea = IdeaSearch::Idea;

    IdeasSheet(Store &store, Net net, Onboarding &onboarding, QWidget *parent = nullptr);

    QList<Idea> ideas() const { return m_ideas; }
    bool isLoading() const { return m_loading; }
    QSet<QString> added() const { return m_added; }
    void setSeed(const QString &seed);

    // Starts a run for the seed; a newer run ends this one.
    void load();
    // Adds the phrase to the selected app in the current country and marks it added.
    void add(const QString &term);

Q_SIGNALS:
    void ideasChanged();

private:
    void setLoading(bool loading);
    void appendRow(const Idea &idea);
    void showAdded();

    Store &m_store;
    Onboarding &m_onboarding;
    IdeaSearch m_search;
    QList<Idea> m_ideas;
    bool m_loading = false;
    QSet<QString> m_added;
    QLineEdit *m_seed;
    QTableWidget *m_list;
    Spinner *m_spinner;
    FailureLine *m_failure;
};

} // namespace Zarvel
