#pragma once

#include "core/run.h"
#include "services/app_store_connect.h"

#include "ui/sheet.h"

#include <QCoroTask>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Zarvel {

class Keychain;
class Spinner;
class Store;

// Writes the developer's public answer to one App Store Connect review: by hand or drafted by
// Claude, then sent. The sheet outlives its closing while a request runs, so a send that succeeds
// after "Vazgeç" still reports the answer.
class ReplySheet : public Sheet
{
    Q_OBJECT

public:
    static constexpr qsizetype replyLimit = 5970;

    ReplySheet(Store &store, Keychain &keychain, const ASCReview &review, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    bool isBusy() const { return m_busy; }
    QString error() const { return m_error; }
    // The user-perceived characters of the answer.
    qsizetype characterCount() const;

    void draft();
    void send();

    // What Claude is asked for the review, with the selected app's name.
    QString draftPrompt() const;
    static QString draftSystem();

Q_SIGNALS:
    // App Store Connect accepted `text` as the answer.
    void sent(const QString &text);

private:
    QWidget *buildReviewCard();
    QWidget *buildButtonRow();
    QCoro::Task<> runDraft(Run run, QString prompt);
    QCoro::Task<> runSend(Run run, Insights::ASCConfig config, QString reviewId, QString text);
    void setError(const QString &error);
    void finishRequest();
    void updateControls();

    Store &m_store;
    Keychain &m_keychain;
    ASCReview m_review;
    bool m_busy = false;
    bool m_closed = false;
    QString m_error;
    // The draft or send under way; the sheet's end ends it.
    Runner m_runner;

    QPlainTextEdit *m_editor;
    QLabel *m_counter;
    QPushButton *m_draftButton;
    Spinner *m_spinner;
    QPushButton *m_sendButton;
    QLabel *m_errorLabel;
};

} // namespace Zarvel
