/*
 * Shows the selected app's reviews from one of two sources and keeps the page in step with the
 * app, the country and the settings. follow() starts a load, and ReviewsLoad answers through its
 * loaded or failed signal. A successful load runs showReviews, which stores the reviews, sums them
 * up and rebuilds the list; the star filter only repeats that last step on the reviews already
 * loaded. The load and filter paths end in updateView, which derives the visibility of the page's
 * sections from the source, the loading flag, the reviews and the failure text.
 */
#include "reviews_tab.h"

#include "asc_reviews_list.h"
#include "review_card.h"
#include "review_stats.h"
#include "star_distribution.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "services/app_store_connect.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/page.h"
#include "ui/spinner.h"
#include "ui/stat_card.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Zarvel {

namespace {
constexpr int pickerWidth = 380;
constexpr int spinnerPadding = 40;
constexpr int spinnerSize = 24;
constexpr qreal statMinimum = 170;
constexpr qreal statSpacing = 12;
constexpr int listSpacing = 10;
} // namespace

ReviewsTab::ReviewsTab(Store &store, Net net, ReplySends &replies, Keychain &keychain, QWidget *parent)
    : QWidget(parent), m_store(store), m_net(net), m_replies(replies), m_keychain(keychain), m_load(net),
      m_page(new Page), m_distribution(new StarDistribution)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);

    m_sourcePicker = buildSourcePicker();
    m_page->addSection(m_sourcePicker);

    m_ascHolder = new QWidget;
    m_ascHolder->setObjectName(QStringLiteral("ascHolder"));
    auto *ascColumn = new QVBoxLayout(m_ascHolder);
    ascColumn->setContentsMargins(0, 0, 0, 0);
    m_page->addSection(m_ascHolder);

    m_spinnerBox = new QWidget;
    m_spinnerBox->setObjectName(QStringLiteral("loadingBox"));
    auto *spinnerRow = new QHBoxLayout(m_spinnerBox);
    spinnerRow->setContentsMargins(spinnerPadding, spinnerPadding, spinnerPadding, spinnerPadding);
    auto *spinner = new Spinner(spinnerSize);
    spinner->setObjectName(QStringLiteral("loadingSpinner"));
    spinnerRow->addWidget(spinner, 0, Qt::AlignCenter);
    m_page->addSection(m_spinnerBox);
    m_failure = new FailureLine;
    m_page->addSection(m_failure);

    m_empty = new EmptyCard(QStringLiteral("text.bubble"), tx("Bu ülkede yorum yok"),
                            tx("Apple yalnızca yazılı yorumları paylaşır. Araç çubuğundan başka ülke seç."));
    m_empty->setObjectName(QStringLiteral("emptyCard"));
    m_page->addSection(m_empty);

    m_publicContent = new QWidget;
    m_publicContent->setObjectName(QStringLiteral("publicReviews"));
    m_publicColumn = new QVBoxLayout(m_publicContent);
    m_publicColumn->setContentsMargins(0, 0, 0, 0);
    m_publicColumn->setSpacing(16);
    auto *distributionCard = new Card(tx("Yıldız dağılımı"), m_distribution);
    distributionCard->setObjectName(QStringLiteral("distributionCard"));
    connect(m_distribution, &StarDistribution::starsClicked, this, &ReviewsTab::toggleStars);
    m_publicColumn->addWidget(distributionCard);
    m_publicColumn->addWidget(buildListHeader());
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("reviewList"));
    auto *listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(listSpacing);
    m_publicColumn->addWidget(m_list);
    m_page->addSection(m_publicContent);

    connect(&m_load, &ReviewsLoad::loaded, this, &ReviewsTab::showReviews);
    // A failure ends the loading state but leaves m_reviews alone, so reviews from an earlier load
    // can show again beneath the message.
    connect(&m_load, &ReviewsLoad::failed, this, [this](const QString &message) {
        m_loading = false;
        m_failure->setMessage(message);
        updateView();
    });
    // Both signals lead to the same check, and follow() itself sorts out whether a new load is
    // needed.
    connect(&m_store, &Store::selectedAppChanged, this, &ReviewsTab::follow);
    connect(&m_store, &Store::countryChanged, this, &ReviewsTab::follow);
    // A configuration saved or removed in the settings shows or hides the switch at once.
    connect(&m_store.preferences(), &Preferences::changed, this, [this](const QString &key) {
        if (key == u"asc")
            updateView();
    });
    // Comes last because it uses the sections built above and needs the load's signals connected.
    // It also covers an app that was selected before this tab existed.
    follow();
}

QWidget *ReviewsTab::buildSourcePicker()
{
    auto *picker = new QWidget;
    picker->setObjectName(QStringLiteral("sourcePicker"));
    picker->setMaximumWidth(pickerWidth);
    auto *row = new QHBoxLayout(picker);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sourceButtons = new QButtonGroup(picker);
    const std::pair<QString, QString> options[] = {
        {QStringLiteral("publicSourceButton"), tx("Herkese açık yorumlar")},
        {QStringLiteral("ascSourceButton"), QStringLiteral("App Store Connect")},
    };
    // The button ids double as Source values, so the options must stay in the order of the enum.
    // Id 0 starts checked, to match the initial m_source.
    int value = 0;
    for (const auto &[name, text] : options) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setChecked(value == 0);
        m_sourceButtons->addButton(button, value++);
        row->addWidget(button);
    }
    // idClicked comes from clicks only, so the setChecked call in setSource doesn't lead back
    // here.
    connect(m_sourceButtons, &QButtonGroup::idClicked, this, [this](int id) { setSource(Source(id)); });
    return picker;
}

QWidget *ReviewsTab::buildListHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("listHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 4, 0, 0);
    m_listTitle = new QLabel;
    m_listTitle->setObjectName(QStringLiteral("listTitleLabel"));
    m_listTitle->setFont(DS::font(DS::TextStyle::Headline));
    row->addWidget(m_listTitle);
    m_listCount = new QLabel;
    m_listCount->setObjectName(QStringLiteral("listCountLabel"));
    DS::setForeground(m_listCount, DS::secondary());
    row->addWidget(m_listCount);
    row->addStretch(1);
    m_clearFilter = new QPushButton(tx("Filtreyi kaldır"));
    m_clearFilter->setObjectName(QStringLiteral("clearFilterButton"));
    m_clearFilter->setFlat(true);
    m_clearFilter->setCursor(Qt::PointingHandCursor);
    DS::setForeground(m_clearFilter, palette().color(QPalette::Link));
    connect(m_clearFilter, &QPushButton::clicked, this, &ReviewsTab::clearStars);
    row->addWidget(m_clearFilter);
    return header;
}

QList<Review> ReviewsTab::shown() const
{
    return withStars(m_reviews, m_stars);
}

void ReviewsTab::toggleStars(int stars)
{
    // Choosing 3 while 3 is set gives 0, which means no filter; choosing 4 instead switches
    // straight to 4.
    m_stars = m_stars == stars ? 0 : stars;
    showList();
}

void ReviewsTab::clearStars()
{
    m_stars = 0;
    showList();
}

void ReviewsTab::setSource(Source source)
{
    m_source = source;
    // Needed when the source is set from code: a click has already checked its button. The group
    // is exclusive, so the other button is released.
    if (QAbstractButton *button = m_sourceButtons->button(source))
        button->setChecked(true);
    // The list starts afresh each time it is shown and drops everything when it goes.
    if (source == AppStoreConnect && !m_ascList) {
        // Created without a parent; adding it to the holder's layout makes the holder its owner.
        m_ascList = new ASCReviewsList(m_store, m_net, m_replies, m_keychain);
        m_ascHolder->layout()->addWidget(m_ascList);
    } else if (source == PublicReviews && m_ascList) {
        // Deleting the widget also takes it out of the layout. The pointer must be cleared, since
        // a null m_ascList is what lets the next switch build a new list.
        delete m_ascList;
        m_ascList = nullptr;
    }
    updateView();
}

void ReviewsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A configuration saved in the settings meanwhile shows the switch.
    updateView();
}

void ReviewsTab::follow()
{
    const std::optional<qint64> appId = m_store.selectedAppId();
    if (!appId) {
        // Nothing to load: the page keeps what it shows, without a spinner that never ends.
        m_load.stop();
        m_loading = false;
        updateView();
        return;
    }
    // When the load already stands for this app and country, nothing is reset: the filter, the
    // failure message and the list stay.
    if (m_load.isFor(*appId, m_store.country()))
        return;
    // The flag and the view are set before start(). If an answer came during that call, setting
    // the flag afterwards would bring the spinner back for good.
    m_loading = true;
    m_stars = 0;
    m_failure->setMessage({});
    updateView();
    m_load.start(*appId, m_store.country());
}

// The order matters: showStatistics fills m_stats, which showList passes to the distribution, and
// m_loading must be false before showList ends in updateView. The signal goes out last, so
// listeners find the reviews, the figures and the widgets up to date.
void ReviewsTab::showReviews(const QList<Review> &reviews)
{
    m_reviews = reviews;
    m_loading = false;
    showStatistics();
    showList();
    Q_EMIT loaded();
}

void ReviewsTab::showStatistics()
{
    m_stats = ReviewStats::of(m_reviews);
    const ReviewStats &stats = m_stats;
    // The row is replaced as a whole with every load. The first time the pointer is null, which
    // delete accepts; later the deletion also frees the row's place in the column.
    delete m_statistics;
    m_statistics = new CardRow(statMinimum, statSpacing);
    m_statistics->setObjectName(QStringLiteral("statisticsRow"));

    auto *average =
        new StatCard(QStringLiteral("star.fill"), fill(tx("Ortalama puan · son %lld"), qint64(stats.count)),
                     decimal2(stats.meanRating), {}, DS::caution());
    average->setObjectName(QStringLiteral("averageRatingCard"));
    auto *low = new StatCard(QStringLiteral("hand.thumbsdown.fill"), tx("1-2 yıldız"),
                             percent(std::lround(stats.lowShare * 100)),
                             fill(tx("Yorum: %lld"), qint64(stats.lowCount)), DS::down());
    low->setObjectName(QStringLiteral("lowRatingCard"));
    const SentimentClass tone = SentimentClass::of(stats.meanSentiment);
    // The card's main value is the tone in words; the mean score stands in the line below it.
    auto *sentiment = new StatCard(tone.symbol, tx("Duygu"), tone.label,
                                   fill(tx("Puan: %@, -1 ile +1 arası · bu bilgisayarda hesaplanır"),
                                        signedDecimal2(stats.meanSentiment)),
                                   tone.color);
    sentiment->setObjectName(QStringLiteral("sentimentCard"));
    // The age is worked out against the store's clock when the row is built and isn't refreshed
    // until the next load. Without a date the card shows a dash.
    const QString newestText =
        stats.newest ? relativeTime(stats.newest->toDateTime(), m_store.now()) : QStringLiteral("-");
    auto *newest = new StatCard(QStringLiteral("calendar"), tx("En yeni yorum"), newestText, {},
                                palette().color(QPalette::Highlight));
    newest->setObjectName(QStringLiteral("newestCard"));
    for (StatCard *card : {average, low, sentiment, newest})
        m_statistics->addCard(card);
    // Index 0 puts the row above the distribution card, which the constructor added first.
    m_publicColumn->insertWidget(0, m_statistics);
}

void ReviewsTab::showList()
{
    const QList<Review> reviews = shown();
    // The bars get the counts of all loaded reviews, not the filtered ones, so a filter dims rows
    // without changing their lengths.
    m_distribution->setCounts(m_stats.starCounts, m_stats.count, m_stars);
    m_listTitle->setText(m_stars == 0 ? tx("Tüm yorumlar")
                                      : fill(tx("%lld yıldızlı yorumlar"), qint64(m_stars)));
    // This is the number after filtering, unlike the count in the average card.
    m_listCount->setText(QString::number(reviews.size()));
    m_clearFilter->setVisible(m_stars != 0);

    QLayout *column = m_list->layout();
    // The old cards go before the new ones are added, or each filter change would append to the
    // list. A filter without matches leaves the list empty under its title, with a count of 0 and
    // the button to clear it.
    clearLayout(column);
    for (const Review &review : reviews)
        column->addWidget(new ReviewCard(review));
    updateView();
}

void ReviewsTab::updateView()
{
    m_sourcePicker->setVisible(Insights::savedASC(m_store.preferences()).has_value());
    const bool asc = m_source == AppStoreConnect;
    m_ascHolder->setVisible(asc);
    // On the public side exactly one of the spinner, the empty card and the reviews shows:
    // m_loading decides on the spinner, then m_reviews between the other two. It is the unfiltered
    // list that counts, so a filter without matches doesn't bring up the empty card. The failure
    // line is independent of these and can stand above them.
    m_spinnerBox->setVisible(!asc && m_loading);
    m_failure->setVisible(!asc && !m_failure->text().isEmpty());
    m_empty->setVisible(!asc && !m_loading && m_reviews.isEmpty());
    m_publicContent->setVisible(!asc && !m_loading && !m_reviews.isEmpty());
}

} // namespace Zarvel
