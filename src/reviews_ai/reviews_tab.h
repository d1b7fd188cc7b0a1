#pragma once

#include "review_stats.h"

#include "core/net.h"
#include "core/store_records.h"
#include "services/reviews_load.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Zarvel {

class ASCReviewsList;
class CardRow;
class EmptyCard;
class FailureLine;
class Keychain;
class Page;
class ReplySends;
class StarDistribution;
class Store;

// The reviews section: the newest public reviews of the selected app in the chosen country with
// their statistics and a star filter, or, when App Store Connect is set up, the developer's own.
class ReviewsTab : public QWidget
{
    Q_OBJECT

public:
    enum Source { PublicReviews = 0, AppStoreConnect = 1 };

    // `replies` and `keychain` serve the App Store Connect list and its reply sheets.
    ReviewsTab(Store &store, Net net, ReplySends &replies, Keychain &keychain, QWidget *parent = nullptr);

    QList<Review> reviews() const { return m_reviews; }
    // The reviews the star filter lets through.
    QList<Review> shown() const;
    bool isLoading() const { return m_loading; }
    int stars() const { return m_stars; }
    // Tapping a row: its stars, or all again when they were already chosen.
    void toggleStars(int stars);
    void clearStars();
    Source source() const { return m_source; }
    void setSource(Source source);

Q_SIGNALS:
    // A load wrote its reviews.
    void loaded();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSourcePicker();
    QWidget *buildListHeader();
    void follow();
    void showReviews(const QList<Review> &reviews);
    void showStatistics();
    void showList();
    void updateView();

    Store &m_store;
    Net m_net;
    ReplySends &m_replies;
    Keychain &m_keychain;
    ReviewsLoad m_load;
    QList<Review> m_reviews;
    ReviewStats m_stats;
    bool m_loading = false;
    int m_stars = 0;
    Source m_source = PublicReviews;

    Page *m_page;
    QWidget *m_sourcePicker;
    QButtonGroup *m_sourceButtons;
    QWidget *m_ascHolder;
    ASCReviewsList *m_ascList = nullptr;
    QWidget *m_spinnerBox;
    FailureLine *m_failure;
    EmptyCard *m_empty;
    QWidget *m_publicContent;
    QVBoxLayout *m_publicColumn;
    CardRow *m_statistics = nullptr;
    StarDistribution *m_distribution;
    QLabel *m_listTitle;
    QLabel *m_listCount;
    QPushButton *m_clearFilter;
    QWidget *m_list;
};

} // namespace Zarvel
