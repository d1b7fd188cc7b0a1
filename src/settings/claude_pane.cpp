#include "claude_pane.h"

#include "core/l10n.h"
#include "services/connection_tests.h"
#include "services/keychain.h"
#include "settings_form.h"
#include "ui/clamped_label.h"
#include "ui/spinner.h"
#include "ui/url_opener.h"
#include "widgets/privacy_note.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int spinnerSize = 14;
constexpr int footerSpacing = 6;
} // namespace

ClaudePane::ClaudePane(Keychain &keychain, ConnectionTests &tests, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_keychain(keychain), m_tests(tests), m_opener(opener)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SettingsForm::pane(QStringLiteral("claudeScroll"), {new PrivacyNote, keySection()}));
}

QUrl ClaudePane::keysPage()
{
    return QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"));
}

QWidget *ClaudePane::keySection()
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("claudeKeySection"), tx("Claude API"));
    QFormLayout *rows = SettingsForm::rows(section);

    m_key = new QLineEdit;
    m_key->setObjectName(QStringLiteral("claudeKeyField"));
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setPlaceholderText(QStringLiteral("sk-ant-…"));
    m_key->setAccessibleName(tx("API anahtarı"));
    rows->addRow(tx("API anahtarı"), m_key);

    auto *actions = new QHBoxLayout;
    auto *save = new QPushButton(tx("Kaydet"));
    save->setObjectName(QStringLiteral("saveKeyButton"));
    m_test = new QPushButton(tx("Bağlantıyı dene"));
    m_test->setObjectName(QStringLiteral("testKeyButton"));
    m_spinner = new Spinner(spinnerSize);
    m_spinner->setObjectName(QStringLiteral("keyTestSpinner"));
    m_spinner->setVisible(false);
    m_status = SettingsForm::result(QStringLiteral("keyResultLabel"));
    auto *getKey = new QPushButton(tx("Anahtar al"));
    getKey->setObjectName(QStringLiteral("getKeyButton"));
    getKey->setFlat(true);
    actions->addWidget(save, 0, Qt::AlignVCenter);
    actions->addWidget(m_test, 0, Qt::AlignVCenter);
    actions->addWidget(m_spinner, 0, Qt::AlignVCenter);
    actions->addWidget(m_status, 1, Qt::AlignVCenter);
    actions->addWidget(getKey, 0, Qt::AlignVCenter);
    rows->addRow(actions);

    auto *footer = new QVBoxLayout;
    footer->setSpacing(footerSpacing);
    footer->addWidget(
        SettingsForm::note(tx("Anahtar, anahtarlıkta durur. Kullanım ücreti Anthropic hesabına yansır.")));
    footer->addWidget(
        SettingsForm::note(tx("Anahtar yalnız bu bilgisayarda durur. Claude'a yalnız senin istediğin "
                              "metin, senin anahtarınla, doğrudan Anthropic'e gider.")));
    rows->addRow(footer);

    connect(save, &QPushButton::clicked, this, [this] { m_tests.saveKey(m_key->text()); });
    connect(m_test, &QPushButton::clicked, this, [this] { m_tests.testClaude(m_key->text()); });
    connect(getKey, &QPushButton::clicked, this, [this] { m_opener.open(keysPage()); });
    connect(m_key, &QLineEdit::textChanged, this, &ClaudePane::showState);
    connect(&m_tests, &ConnectionTests::changed, this, [this](ConnectionTests::Line line) {
        if (line == ConnectionTests::Line::claude)
            showState();
    });
    showState();
    readKey();
    return section;
}

QCoro::Task<> ClaudePane::readKey()
{
    QPointer<ClaudePane> self(this);
    const QString key = co_await m_keychain.get(QString(Keychain::claudeKey));
    if (self && !m_key->isModified())
        m_key->setText(key);
}

void ClaudePane::showState()
{
    const bool testing = m_tests.testingClaude();
    m_spinner->setVisible(testing);
    m_test->setEnabled(!testing && !m_key->text().isEmpty());
    SettingsForm::showResult(m_status, m_tests.line(ConnectionTests::Line::claude));
}

} // namespace Zarvel
