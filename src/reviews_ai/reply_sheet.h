#pragma once

#include "core/net.h"
#include "core/run.h"
#include "services/app_store_connect.h"

#include "ui/sheet.h"

#include <QCoroTask>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Zarvel {

class Keychain;
class ReplySends;
class Spinner;
class Store;

// Writes the developer's public answer to one App Store Connect review: by hand or drafted by
// Claude, then sent. The send is the replies service's and goes on when the sheet closes; a draft
// ends with the sheet. A sheet opened on a review whose last send failed starts with that text and
// why it failed.
class ReplySheet : public Sheet
{
    Q_OBJECT

public:
    static constexpr qsizetype replyLimit = 5970;

    ReplySheet(Store &store, Net net, Keychain &keychain, ReplySends &replies, const ASCReview &review,
               QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // A draft or a send of this review runs.
    bool isBusy() const;
    QString error() const { return m_error; }
    // The user-perceived characters of the answer.
    qsizetype characterCount() const;

    void draft();
    void send();

    // What Claude is asked for the review, with the selected app's name.
    QString draftPrompt() const;
    static QString draftSystem();

private:
    QWidget *buildReviewCard();
    QWidget *buildButtonRow();
    QCoro::Task<> runDraft(Run run, QString prompt);
    void setError(const QString &error);
    void updateControls();

    Store &m_store;
    Http::Client &m_http;
    Keychain &m_keychain;
    ReplySends &m_replies;
    ASCReview m_review;
    QString m_error;
    // The draft under way; the sheet's end ends it.
    Runner m_draft;

    QPlainTextEdit *m_editor;
    QLabel *m_counter;
    QPushButton *m_draftButton;
    Spinner *m_spinner;
    QPushButton *m_sendButton;
    QLabel *m_errorLabel;
};

} // namespace Zarvel
