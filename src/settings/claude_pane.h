#pragma once

#include "core/run.h"

#include <QWidget>

#include <QCoroTask>

class QLineEdit;
class QPushButton;

namespace Zarvel {

class ClampedLabel;
namespace Http {
class Client;
}
class Keychain;
class Spinner;
class UrlOpener;

// The "Claude AI" settings pane: the API key, saved trimmed to the desktop's key store and tried
// with one short prompt.
class ClaudePane : public QWidget
{
    Q_OBJECT

public:
    ClaudePane(Http::Client &http, Keychain &keychain, UrlOpener &opener, QWidget *parent = nullptr);

    // Where the link "Anahtar al" leads.
    static QUrl keysPage();

private:
    QWidget *keySection();
    // Fills the field with the stored key unless the user typed meanwhile.
    QCoro::Task<> readKey();
    // Stores the trimmed field; false (and says so) when the key store refused it, and false when the
    // pane went meanwhile.
    QCoro::Task<bool> storeKey();
    QCoro::Task<> save();
    QCoro::Task<> test();
    void showTesting(bool testing);

    Http::Client &m_http;
    Keychain &m_keychain;
    UrlOpener &m_opener;
    QLineEdit *m_key;
    QPushButton *m_test;
    Spinner *m_spinner;
    ClampedLabel *m_status;
    bool m_testing = false;
    // The test prompt; the pane's end ends it.
    Runner m_runner;
};

} // namespace Zarvel
