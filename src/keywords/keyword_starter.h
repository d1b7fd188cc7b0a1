#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QStringList>
#include <QWidget>

#include <QCoroTask>

class QPushButton;

namespace Zarvel {

class FailureLine;
class FlowChips;
class Spinner;
class Store;

// The empty keyword table: how to add a keyword, and up to 14 starter terms for the selected app
// from its name's words, neighbouring word pairs and the store's hints for the first word.
// Pressing a term hands it to the owner; the starter changes no data itself.
class KeywordStarter : public QWidget
{
    Q_OBJECT

public:
    KeywordStarter(Store &store, Net net, QWidget *parent = nullptr);

    // Words (each once), pairs of neighbouring words, then the hints, each text once, at most 14.
    static QStringList proposals(const QStringList &words, const QStringList &hints);

    QStringList ideas() const { return m_ideas; }
    bool isLoading() const { return m_loading; }

Q_SIGNALS:
    // One term, or several joined by ",".
    void addRequested(const QString &text);
    void ideasChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString key() const;
    void follow();
    // Builds the proposals for the app in the current country; a newer run ends this one.
    QCoro::Task<> load(Run run, std::optional<TrackedApp> app);
    void setIdeas(const QStringList &ideas);
    void setLoading(bool loading);
    void tap(const QString &term);
    void addAll();

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
    QStringList m_ideas;
    bool m_loading = false;
    Spinner *m_spinner;
    FailureLine *m_failure;
    FlowChips *m_chips;
    QPushButton *m_addAll;
};

} // namespace Zarvel
