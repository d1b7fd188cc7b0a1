#pragma once

#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"
#include "ui/sheet.h"

#include <QCoroTask>

class QComboBox;
class QVBoxLayout;

namespace Zarvel {

class CompetitorRow;
class FailureLine;
class Onboarding;
class Spinner;
class Store;
class UrlOpener;

// Who ranks for one of the app's terms: the first fifty results of one store search, each with its
// rating and a button that tracks it as a rival.
class CompetitorsSheet : public Sheet
{
    Q_OBJECT

public:
    CompetitorsSheet(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener,
                     QWidget *parent = nullptr);

    // The terms of the visible keywords, each once, in code-point order.
    QStringList terms() const;
    QString term() const { return m_term; }
    void setTerm(const QString &term);
    QList<StoreApp> apps() const { return m_apps; }
    QList<CompetitorRow *> rows() const { return m_rows; }
    bool isLoading() const { return m_runner.active(); }

    // Searches the chosen term; only the newest search writes the list.
    void load();

Q_SIGNALS:
    void appsChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> search(Run run, QString term, Platform platform);
    void showApps();
    void followStore();
    void follow(const StoreApp &app);

    Store &m_store;
    Http::Client &m_http;
    Onboarding &m_onboarding;
    UrlOpener &m_opener;
    QString m_term;
    QList<StoreApp> m_apps;
    bool m_appeared = false;
    Runner m_runner;
    QComboBox *m_picker;
    QVBoxLayout *m_list;
    Spinner *m_spinner;
    FailureLine *m_failure;
    QList<CompetitorRow *> m_rows;
};

} // namespace Zarvel
