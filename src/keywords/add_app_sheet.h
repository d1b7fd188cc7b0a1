#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/store_records.h"
#include "services/app_finder.h"
#include "ui/sheet.h"

#include <QList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace Zarvel {

class AddAppRow;
class FailureLine;
class Onboarding;
class Spinner;
class Store;
class UrlOpener;

// Finds an app in the store by name, id or store link and starts tracking it. With an empty field
// it proposes apps like the tracked ones, their developers' other apps and the popular free ones.
class AddAppSheet : public Sheet
{
    Q_OBJECT

public:
    using Section = AppFinder::Section;

    AddAppSheet(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent = nullptr);

    QString query() const;
    Platform platform() const { return m_finder.platform(); }
    // Switches the picker; the proposals follow, and a typed query is searched again.
    void setPlatform(Platform platform);
    QList<StoreApp> results() const { return m_results; }
    QList<Section> suggestions() const { return m_suggestions; }
    bool isLoading() const { return m_loading; }

    // Searches the query again, after the typing pause when `delay` is set. Only the newest search
    // ever writes its answer.
    void runSearch(bool delay);

Q_SIGNALS:
    // A search wrote its answer (also the empty one of a cleared query).
    void resultsChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSearchRow();
    QWidget *buildPlatformPicker();
    void buildFooter();

    void setResults(const QList<StoreApp> &results);
    void setLoading(bool loading);

    void showList();
    void showTracking();
    void follow(const StoreApp &app);
    void openStorePage(const StoreApp &app);

    Store &m_store;
    Http::Client &m_http;
    Onboarding &m_onboarding;
    UrlOpener &m_opener;
    AppFinder m_finder;
    QList<StoreApp> m_results;
    QList<Section> m_suggestions;
    bool m_loading = false;
    bool m_appeared = false;

    // What the list shows now: sections, or the "no results" text.
    QList<Section> m_shownSections;
    bool m_shownNoResults = false;
    bool m_shownOnce = false;

    QLineEdit *m_field = nullptr;
    QToolButton *m_clear = nullptr;
    QButtonGroup *m_platformButtons = nullptr;
    QScrollArea *m_list = nullptr;
    QLabel *m_noResults = nullptr;
    Spinner *m_spinner = nullptr;
    FailureLine *m_failure = nullptr;
    QLabel *m_count = nullptr;
    QList<AddAppRow *> m_rows;
};

} // namespace Zarvel
