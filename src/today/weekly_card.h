#pragma once

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QPushButton;

namespace Zarvel {

class Card;
class Keychain;
class MarkdownText;
class Spinner;
class Store;
class UrlOpener;
class WeeklySummary;

// The newest weekly AI summary and a button that has it written again now. The summary belongs to
// the store; the card keeps only whether its own run is going and how the last one failed.
class WeeklyCard : public QWidget
{
    Q_OBJECT

public:
    // `weekly` writes the note with the Claude key that `keychain` holds.
    WeeklyCard(Store &store, WeeklySummary &weekly, Keychain &keychain, UrlOpener &opener,
               QWidget *parent = nullptr);

    bool busy() const { return m_busy; }
    std::optional<QString> error() const { return m_error; }

public Q_SLOTS:
    // Reads the notes and the key state again.
    void refresh();

private:
    QCoro::Task<> generate();

    Store &m_store;
    WeeklySummary &m_weekly;
    Keychain &m_keychain;
    bool m_busy = false;
    std::optional<QString> m_error;
    Card *m_card;
    MarkdownText *m_note;
    QLabel *m_empty;
    QLabel *m_errorLabel;
    QPushButton *m_button;
    Spinner *m_spinner;
};

} // namespace Zarvel
