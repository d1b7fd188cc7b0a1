/*
 * Holds the reviews of the selected app and draws them as cards. A change of app (follow) and the
 * reload button (refresh) both lead to start, and the load comes back through loaded or failed.
 * These handlers, the filter and applyReply change the members first and then call showReviews,
 * which redraws everything from m_loading, m_error, m_reviews and m_onlyUnanswered. Answers sent
 * through ReplySends enter in two ways: withSent adds them to a fresh load, and applyReply puts
 * one into the reviews already held.
 */
#include "asc_reviews_list.h"

#include "asc_review_card.h"
#include "reply_sheet.h"

#include "core/l10n.h"
#include "core/store.h"
#include "services/reply_sends.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"
#include "ui/toggle_switch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int spacing = 12;
constexpr int spinnerPadding = 30;
constexpr int spinnerSize = 24;
} // namespace

// follow comes last because it may start a load at once: the widgets that showReviews fills and
// the connections that receive the result have to be in place by then.
ASCReviewsList::ASCReviewsList(Store &store, Net net, ReplySends &replies, Keychain &keychain,
                               QWidget *parent)
    : QWidget(parent), m_store(store), m_net(net), m_replies(replies), m_keychain(keychain), m_load(net)
{
    setObjectName(QStringLiteral("ascReviewsList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto *header = new QHBoxLayout;
    m_filter = new ToggleSwitch(tx("Yalnızca cevapsız"));
    m_filter->setObjectName(QStringLiteral("onlyUnansweredToggle"));
    m_filter->setFont(DS::font(DS::TextStyle::Callout));
    connect(m_filter, &QCheckBox::toggled, this, &ASCReviewsList::setOnlyUnanswered);
    header->addWidget(m_filter);
    header->addStretch(1);
    auto *reload = new QToolButton;
    reload->setObjectName(QStringLiteral("refreshButton"));
    reload->setAutoRaise(true);
    Icons::apply(reload, QStringLiteral("arrow.clockwise"), DS::primary());
    reload->setAccessibleName(tx("Yenile"));
    tip(reload, tx("Yenile"));
    connect(reload, &QToolButton::clicked, this, &ASCReviewsList::refresh);
    header->addWidget(reload);
    column->addLayout(header);

    m_spinnerBox = new QWidget;
    m_spinnerBox->setObjectName(QStringLiteral("loadingBox"));
    auto *spinnerRow = new QHBoxLayout(m_spinnerBox);
    spinnerRow->setContentsMargins(spinnerPadding, spinnerPadding, spinnerPadding, spinnerPadding);
    spinnerRow->addWidget(new Spinner(spinnerSize), 0, Qt::AlignCenter);
    m_spinnerBox->hide();
    column->addWidget(m_spinnerBox);

    auto *errorRow = new QWidget;
    auto *errorLayout = new QHBoxLayout(errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto *warning = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 14);
    errorLayout->addWidget(warning, 0, Qt::AlignTop);
    m_errorLabel = DS::plainLabel(QStringLiteral("errorLabel"), QString());
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    errorLayout->addWidget(m_errorLabel, 1);
    DS::setForeground(errorRow, DS::down());
    m_errorCard = new Card(errorRow);
    m_errorCard->setObjectName(QStringLiteral("errorCard"));
    m_errorCard->hide();
    column->addWidget(m_errorCard);

    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("reviewList"));
    auto *listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(spacing);
    column->addWidget(m_list);
    // Spare height stays below the cards rather than between their lines.
    column->addStretch(1);

    connect(&m_load, &ASCReviewsLoad::loaded, this, &ASCReviewsList::loaded);
    connect(&m_load, &ASCReviewsLoad::failed, this, &ASCReviewsList::failed);
    connect(&m_store, &Store::selectedAppChanged, this, &ASCReviewsList::follow);
    connect(&m_replies, &ReplySends::replied, this, &ASCReviewsList::applyReply);
    follow();
}

// A review counts as answered as soon as response holds a value. The order is kept: of three
// reviews with the second answered, the filter leaves the first and the third.
QList<ASCReview> ASCReviewsList::visible() const
{
    if (!m_onlyUnanswered)
        return m_reviews;
    QList<ASCReview> unanswered;
    for (const ASCReview &review : m_reviews) {
        if (!review.response)
            unanswered.append(review);
    }
    return unanswered;
}

void ASCReviewsList::setOnlyUnanswered(bool on)
{
    m_onlyUnanswered = on;
    // Keeps the switch in step when the filter is set from code. A real change emits toggled and
    // enters this method once more with the same value; the second setChecked changes nothing, so
    // it ends there.
    m_filter->setChecked(on);
    showReviews();
}

void ASCReviewsList::follow()
{
    if (!m_store.selectedAppId()) {
        // No app: the running load is dropped and the list keeps what it shows.
        m_load.stop();
        // A stopped load is not waited for, so the loading state is cleared here and showReviews
        // takes the spinner away.
        m_loading = false;
        showReviews();
        return;
    }
    // A selection signal for the app the load already belongs to does not start it again.
    start(true);
}

// Unlike follow, this loads again even when the app is the same.
void ASCReviewsList::refresh()
{
    start(false);
}

// Without a saved configuration or a selected app it returns before changing any state, so neither
// the spinner nor the error moves.
void ASCReviewsList::start(bool onlyWhenChanged)
{
    const std::optional<Insights::ASCConfig> config = Insights::savedASC(m_store.preferences());
    const std::optional<qint64> appId = m_store.selectedAppId();
    if (!config || !appId)
        return;
    if (onlyWhenChanged && m_load.isFor(*appId))
        return;
    // The loading state is set and drawn before the load starts, so it cannot overwrite what
    // loaded or failed sets later. Reviews already held stay on show beside the spinner.
    m_loading = true;
    m_error.reset();
    showReviews();
    m_load.start(*config, *appId);
}

void ASCReviewsList::loaded(qint64 appId, const QList<ASCReview> &reviews)
{
    m_reviews = m_replies.withSent(reviews);
    // Remembered so that failed can tell whether the reviews on show belong to the app whose load
    // failed.
    m_reviewsApp = appId;
    m_loading = false;
    showReviews();
    // Emitted last, so a listener already finds the new reviews and isLoading() false.
    Q_EMIT loadEnded();
}

// With app 1 on show, a failed load for app 2 empties the list, while a failed reload of app 1
// keeps its reviews below the error.
void ASCReviewsList::failed(qint64 appId, const QString &message)
{
    m_error = message;
    // Another app's reviews never stand under this app's error.
    if (m_reviewsApp != appId)
        m_reviews.clear();
    m_loading = false;
    showReviews();
    Q_EMIT loadEnded();
}

// Returns at once, as open() does not block. m_replying holds the review until the sheet finishes,
// whether it was sent or cancelled. The sheet deletes itself after that, so the returned pointer
// must not be kept longer.
ReplySheet *ASCReviewsList::openReply(const ASCReview &review)
{
    m_replying = review;
    auto *sheet = new ReplySheet(m_store, m_net, m_keychain, m_replies, review, this);
    connect(sheet, &QDialog::finished, this, [this] { m_replying.reset(); });
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    return sheet;
}

// An id that is not in the list, such as a review of an app no longer on show, changes nothing.
// With the filter on, the newly answered review drops out of the redrawn list.
void ASCReviewsList::applyReply(const QString &reviewId, const QString &text)
{
    for (ASCReview &review : m_reviews) {
        if (review.id == reviewId) {
            review.response = text;
            showReviews();
            return;
        }
    }
}

// Throws away all cards and builds them again for the reviews the filter lets through, so no card
// ever has to be updated in place.
void ASCReviewsList::showReviews()
{
    m_spinnerBox->setVisible(m_loading);
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorCard->setVisible(m_error.has_value());

    QLayout *column = m_list->layout();
    clearLayout(column);
    for (const ASCReview &review : visible()) {
        auto *card = new ASCReviewCard(review);
        // The review is captured by value because the list from visible() is gone once the loop
        // ends.
        connect(card, &ASCReviewCard::replyClicked, this, [this, review] { openReply(review); });
        column->addWidget(card);
    }
}

} // namespace Zarvel
