#pragma once

#include "core/net.h"
#include "core/store_records.h"
#include "services/similar_apps_load.h"

#include <QWidget>

namespace Zarvel {

class EmptyCard;
class FailureLine;
class Onboarding;
class Spinner;
class Store;
class UrlOpener;

// Similar apps: the apps the selected app's store page lists as bought by the same customers.
class AlsoLikeTab : public QWidget
{
    Q_OBJECT

public:
    AlsoLikeTab(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent = nullptr);

    QList<StoreApp> apps() const { return m_apps; }
    bool loading() const { return m_loading; }

private:
    // Loads the list for the selected app and country; a newer load ends this one.
    void load();
    void reloadIfKeyChanged();
    void refresh();
    void fillCards();
    bool isTracked(qint64 id) const;

    Store &m_store;
    Http::Client &m_http;
    Onboarding &m_onboarding;
    UrlOpener &m_opener;
    QList<StoreApp> m_apps;
    bool m_loading = false;
    SimilarAppsLoad m_similar;

    Spinner *m_spinner;
    FailureLine *m_failure;
    EmptyCard *m_empty;
    QWidget *m_grid;
};

} // namespace Zarvel
