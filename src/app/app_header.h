#pragma once

#include "core/store_records.h"
#include "widgets/app_section.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace Zarvel {

class AppIcon;
class ScoreRing;
class Store;
class UrlOpener;
namespace Http {
class Client;
}

// The app page's header: the selected app's identity and section, the store facts of its public
// record, the listing score (which jumps to the score section) and a link to its store page. The
// record comes from the page; without one only the platform and the seller show.
class AppHeader : public QWidget
{
    Q_OBJECT

public:
    AppHeader(Store &store, Http::Client &http, UrlOpener &opener, QWidget *parent = nullptr);

    void setSection(AppSection section);
    const std::optional<StoreApp> &info() const { return m_info; }
    void setInfo(const std::optional<StoreApp> &info);

Q_SIGNALS:
    void sectionRequested(AppSection section);

private:
    QWidget *buildIdentity();
    QWidget *buildFacts();
    QPushButton *buildScoreButton();
    QPushButton *buildStoreButton();
    void refresh();
    void openStorePage();

    Store &m_store;
    Http::Client &m_http;
    UrlOpener &m_opener;
    AppSection m_section = AppSection::today;
    std::optional<StoreApp> m_info;
    AppIcon *m_icon;
    QLabel *m_name;
    QLabel *m_sectionTitle;
    QLabel *m_platform;
    QLabel *m_category;
    QLabel *m_version;
    QWidget *m_rating;
    QLabel *m_ratingValue;
    QLabel *m_seller;
    QPushButton *m_scoreButton;
    ScoreRing *m_scoreRing;
    QLabel *m_scoreValue;
};

} // namespace Zarvel
