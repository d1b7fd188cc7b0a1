#pragma once

#include "core/net.h"
#include "services/app_store_connect.h"
#include "services/asc_reviews_load.h"

#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace Zarvel {

class Card;
class Keychain;
class ReplySends;
class ReplySheet;
class Store;

// The developer's own reviews of the selected app from App Store Connect, newest first, with their
// answers (those sent from this program during the run among them); a filter for the unanswered
// ones and the reply editor for each.
class ASCReviewsList : public QWidget
{
    Q_OBJECT

public:
    ASCReviewsList(Store &store, Net net, ReplySends &replies, Keychain &keychain, QWidget *parent = nullptr);

    QList<ASCReview> reviews() const { return m_reviews; }
    // The reviews the filter lets through.
    QList<ASCReview> visible() const;
    bool isLoading() const { return m_loading; }
    std::optional<QString> error() const { return m_error; }
    bool onlyUnanswered() const { return m_onlyUnanswered; }
    void setOnlyUnanswered(bool on);
    std::optional<ASCReview> replying() const { return m_replying; }

    // Loads again; the answer of any earlier load is dropped.
    void refresh();
    // Opens the editor for the review; it is shown window-modal over the list.
    ReplySheet *openReply(const ASCReview &review);

Q_SIGNALS:
    // A load ended, with reviews or with an error.
    void loadEnded();

private:
    void follow();
    void start(bool onlyWhenChanged);
    void loaded(qint64 appId, const QList<ASCReview> &reviews);
    void failed(qint64 appId, const QString &message);
    void applyReply(const QString &reviewId, const QString &text);
    void showReviews();

    Store &m_store;
    Net m_net;
    ReplySends &m_replies;
    Keychain &m_keychain;
    ASCReviewsLoad m_load;
    QList<ASCReview> m_reviews;
    // The app the reviews belong to.
    std::optional<qint64> m_reviewsApp;
    bool m_loading = false;
    std::optional<QString> m_error;
    std::optional<ASCReview> m_replying;
    bool m_onlyUnanswered = false;

    QCheckBox *m_filter;
    QWidget *m_spinnerBox;
    Card *m_errorCard;
    QLabel *m_errorLabel;
    QWidget *m_list;
};

} // namespace Zarvel
