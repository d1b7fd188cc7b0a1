#include "asc_section.h"

#include "core/error.h"
#include "core/l10n.h"
#include "services/connection_tests.h"
#include "settings_form.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/file_panels.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace Zarvel {

AscSection::AscSection(Preferences &preferences, FilePanels &panels, ConnectionTests &tests, QWidget *parent)
    : QGroupBox(tx("App Store Connect"), parent), m_preferences(preferences), m_panels(panels), m_tests(tests)
{
    setObjectName(QStringLiteral("ascSection"));
    auto *rows = new QFormLayout(this);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const Insights::ASCConfig saved = Insights::savedASC(m_preferences).value_or(Insights::ASCConfig{});
    m_keyPath = saved.keyPath;
    m_issuerId = field(QStringLiteral("issuerIdField"), tx("Issuer ID"), saved.issuerId);
    m_keyId = field(QStringLiteral("keyIdField"), tx("Key ID"), saved.keyId);
    m_vendorNumber = field(QStringLiteral("vendorNumberField"), tx("Vendor Number"), saved.vendorNumber);
    for (QLineEdit *edit : {m_issuerId, m_keyId, m_vendorNumber})
        rows->addRow(edit->accessibleName(), edit);

    auto *keyRow = new QHBoxLayout;
    m_keyFile = new QLabel;
    m_keyFile->setObjectName(QStringLiteral("keyFileLabel"));
    m_keyFile->setTextFormat(Qt::PlainText);
    DS::setForeground(m_keyFile, DS::secondary());
    auto *choose = new QPushButton(tx("Seç…"));
    choose->setObjectName(QStringLiteral("chooseKeyFileButton"));
    keyRow->addWidget(m_keyFile);
    keyRow->addWidget(choose);
    keyRow->addStretch(1);
    rows->addRow(tx(".p8 dosyası"), keyRow);

    auto *actions = new QHBoxLayout;
    m_save = new QPushButton(tx("Kaydet"));
    m_save->setObjectName(QStringLiteral("saveAscButton"));
    m_test = new QPushButton(tx("Bağlantıyı dene"));
    m_test->setObjectName(QStringLiteral("testAscButton"));
    m_status = SettingsForm::result(QStringLiteral("ascResultLabel"));
    actions->addWidget(m_save);
    actions->addWidget(m_test);
    actions->addWidget(m_status, 1);
    rows->addRow(actions);
    rows->addRow(SettingsForm::note(
        tx("Yorum cevapları ve satış verisi için gerekir. Anahtarı App Store Connect'te Users and Access › "
           "Integrations bölümünde oluştur. .p8 dosyası bu bilgisayardan çıkmaz.")));

    connect(choose, &QPushButton::clicked, this, &AscSection::chooseKeyFile);
    connect(m_save, &QPushButton::clicked, this, [this] {
        Insights::saveASC(m_preferences, config());
        m_tests.setLine(ConnectionTests::Line::appStoreConnect, tx("Kaydedildi."));
    });
    connect(m_test, &QPushButton::clicked, this, [this] { m_tests.testAppStoreConnect(config()); });
    SettingsForm::followLine(m_status, m_tests, ConnectionTests::Line::appStoreConnect);
    showKeyFile();
}

Insights::ASCConfig AscSection::config() const
{
    return Insights::ASCConfig{m_issuerId->text(), m_keyId->text(), m_vendorNumber->text(), m_keyPath};
}

QLineEdit *AscSection::field(const QString &objectName, const QString &title, const QString &text)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(objectName);
    edit->setAccessibleName(title);
    connect(edit, &QLineEdit::textChanged, this, &AscSection::updateButtons);
    return edit;
}

void AscSection::chooseKeyFile()
{
    const QString path = m_panels.openFile(this, tx(".p8 dosyası"), tx("App Store Connect anahtarı (*.p8)"));
    if (path.isEmpty())
        return;
    m_keyPath = path;
    showKeyFile();
}

void AscSection::showKeyFile()
{
    m_keyFile->setText(m_keyPath.isEmpty() ? tx("Seçilmedi") : QFileInfo(m_keyPath).fileName());
    updateButtons();
}

void AscSection::updateButtons()
{
    const bool ready = !m_issuerId->text().isEmpty() && !m_keyId->text().isEmpty() && !m_keyPath.isEmpty();
    m_save->setEnabled(ready);
    m_test->setEnabled(ready);
}

} // namespace Zarvel
