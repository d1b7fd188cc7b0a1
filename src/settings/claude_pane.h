#pragma once

#include <QWidget>

#include <QCoroTask>

class QLineEdit;
class QPushButton;

namespace Zarvel {

class ClampedLabel;
class ConnectionTests;
class Keychain;
class Spinner;
class UrlOpener;

// The "Claude AI" settings pane: the API key, saved trimmed to the desktop's key store and tried
// with one short prompt.
class ClaudePane : public QWidget
{
    Q_OBJECT

public:
    ClaudePane(Keychain &keychain, ConnectionTests &tests, UrlOpener &opener, QWidget *parent = nullptr);

    // Where the link "Anahtar al" leads.
    static QUrl keysPage();

private:
    QWidget *keySection();
    // Fills the field with the stored key unless the user typed meanwhile.
    QCoro::Task<> readKey();
    void showState();

    Keychain &m_keychain;
    ConnectionTests &m_tests;
    UrlOpener &m_opener;
    QLineEdit *m_key;
    QPushButton *m_test;
    Spinner *m_spinner;
    ClampedLabel *m_status;
};

} // namespace Zarvel
