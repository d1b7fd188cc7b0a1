#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace Zarvel {

class AIActionCard;
class AIAdvice;
class Card;
class Keychain;
class UrlOpener;

// The AI assistant section: four actions that each gather the selected app's data, ask Claude once
// and show the answer as Markdown, in action order, with copy and regenerate. The answers and the
// action under way are the advice's, which outlives the page.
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

    AIAssistantTab(AIAdvice &advice, Keychain &keychain, UrlOpener &opener, QWidget *parent = nullptr);

    static QList<Action> actions();

    // Starts the action; does nothing without a selected app or while another one runs.
    void run(const QString &id);

public Q_SLOTS:
    // Reads the key state again and redraws.
    void refresh();

Q_SIGNALS:
    void settingsRequested();

private:
    void rebuildAnswers();
    QWidget *buildHeader();
    QWidget *buildKeyNotice();

    AIAdvice &m_advice;
    Keychain &m_keychain;
    UrlOpener &m_opener;
    // The answers the cards show.
    QMap<QString, QString> m_shown;
    QWidget *m_keyNotice;
    QList<AIActionCard *> m_cards;
    Card *m_errorCard;
    QLabel *m_errorLabel;
    QVBoxLayout *m_answers;
};

} // namespace Zarvel
