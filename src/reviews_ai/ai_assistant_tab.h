#pragma once

#include "services/ai_advice.h"

#include <QMap>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace Zarvel {

class AIActionCard;
class Card;
class Keychain;
class Store;
class UrlOpener;

// The AI assistant section: four actions that each gather the selected app's data, ask Claude once
// and show the answer as Markdown, in action order, with copy and regenerate. Answers live only as
// long as the page and belong to the app they were asked for.
class AIAssistantTab : public QWidget
{
    Q_OBJECT

public:
    struct Action
    {
        QString id;
        const char *title;
        QString icon;
        const char *text;
    };

    AIAssistantTab(Store &store, Keychain &keychain, UrlOpener &opener, QWidget *parent = nullptr);

    static QList<Action> actions();

    QMap<QString, QString> results() const { return m_results; }
    std::optional<QString> running() const { return m_running; }
    std::optional<QString> error() const { return m_error; }

    // Starts the action; does nothing without a selected app or while another one runs.
    void run(const QString &id);

public Q_SLOTS:
    // Reads the key state again and redraws.
    void refresh();

Q_SIGNALS:
    void settingsRequested();

private:
    void appChanged();
    void rebuildAnswers();
    QWidget *buildHeader();
    QWidget *buildKeyNotice();

    Store &m_store;
    Keychain &m_keychain;
    UrlOpener &m_opener;
    QMap<QString, QString> m_results;
    std::optional<QString> m_running;
    std::optional<QString> m_error;
    std::optional<qint64> m_appId;
    AIAdvice m_advice;
    QWidget *m_keyNotice;
    QList<AIActionCard *> m_cards;
    Card *m_errorCard;
    QLabel *m_errorLabel;
    QVBoxLayout *m_answers;
};

} // namespace Zarvel
