#include "core/error.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "services/asc_probe.h"
#include "services/connection_tests.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "settings/asc_section.h"
#include "support/fake_services.h"
#include "support/recording_desktop.h"
#include "support/test_env.h"
#include "ui/clamped_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;

namespace {

struct ProbeLog
{
    QList<Insights::ASCConfig> tried;
    QString failure;
};

class FakeProbe : public AscProbe
{
public:
    explicit FakeProbe(ProbeLog &log) : m_log(log) {}
    QCoro::Task<> probe(Http::Client &, Insights::ASCConfig config, QPointer<QObject>) override
    {
        m_log.tried.append(config);
        if (!m_log.failure.isEmpty())
            throw Error(m_log.failure);
        co_return;
    }

private:
    ProbeLog &m_log;
};

} // namespace

class TestAscSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonsNeedIssuerKeyAndFile();
    void choosingAFileSavesNothing();
    void testSavesThenTries_data();
    void testSavesThenTries();
    void startsFromTheSavedConfiguration();

private:
    QLineEdit *field(const QString &name) { return m_section->findChild<QLineEdit *>(name); }
    QPushButton *button(const QString &name) { return m_section->findChild<QPushButton *>(name); }
    QString status()
    {
        return m_section->findChild<ClampedLabel *>(QStringLiteral("ascResultLabel"))->text();
    }
    void fillIn();

    Test::FakeServices m_services;
    std::unique_ptr<Test::TempHome> m_home;
    std::unique_ptr<Test::RecordingDesktop> m_desktop;
    ProbeLog m_probe;
    FakeProbe m_fakeProbe{m_probe};
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    std::unique_ptr<ConnectionTests> m_tests;
    std::unique_ptr<AscSection> m_section;
};

void TestAscSection::init()
{
    L10n::install(QStringLiteral("tr"));
    m_home = std::make_unique<Test::TempHome>();
    m_desktop = std::make_unique<Test::RecordingDesktop>();
    m_probe = ProbeLog{};
    m_tests = std::make_unique<ConnectionTests>(m_home->preferences(), Net{m_services.client()}, m_keychain,
                                                m_fakeProbe);
    m_section = std::make_unique<AscSection>(m_home->preferences(), m_desktop->panels, *m_tests);
}

void TestAscSection::cleanup()
{
    m_section.reset();
    m_tests.reset();
    m_desktop.reset();
    m_home.reset();
}

void TestAscSection::fillIn()
{
    field(QStringLiteral("issuerIdField"))->setText(QStringLiteral("69a6de70-03db"));
    field(QStringLiteral("keyIdField"))->setText(QStringLiteral("2X9R4HXF34"));
    m_desktop->log.answer = QStringLiteral("/home/ada/keys/AuthKey_2X9R4HXF34.p8");
    button(QStringLiteral("chooseKeyFileButton"))->click();
}

void TestAscSection::buttonsNeedIssuerKeyAndFile()
{
    const auto enabled = [this] {
        return button(QStringLiteral("saveAscButton"))->isEnabled() &&
               button(QStringLiteral("testAscButton"))->isEnabled();
    };
    QVERIFY(!enabled());
    QCOMPARE(m_section->findChild<QLabel *>(QStringLiteral("keyFileLabel"))->text(),
             QStringLiteral("Seçilmedi"));
    field(QStringLiteral("issuerIdField"))->setText(QStringLiteral("i"));
    field(QStringLiteral("keyIdField"))->setText(QStringLiteral("k"));
    QVERIFY(!enabled());
    fillIn();
    QVERIFY(enabled());
    field(QStringLiteral("keyIdField"))->clear();
    QVERIFY(!enabled());
    field(QStringLiteral("keyIdField"))->setText(QStringLiteral("k"));

    button(QStringLiteral("saveAscButton"))->click();
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
    const std::optional<Insights::ASCConfig> saved = Insights::savedASC(m_home->preferences());
    QVERIFY(saved);
    QCOMPARE(saved->vendorNumber, QString());
    QCOMPARE(saved->keyPath, QStringLiteral("/home/ada/keys/AuthKey_2X9R4HXF34.p8"));
}

void TestAscSection::choosingAFileSavesNothing()
{
    fillIn();
    QCOMPARE(m_section->findChild<QLabel *>(QStringLiteral("keyFileLabel"))->text(),
             QStringLiteral("AuthKey_2X9R4HXF34.p8"));
    QVERIFY(!m_home->preferences().contains(QStringLiteral("asc")));
    // A cancelled panel keeps the file.
    m_desktop->log.answer.clear();
    button(QStringLiteral("chooseKeyFileButton"))->click();
    QCOMPARE(m_section->config().keyPath, QStringLiteral("/home/ada/keys/AuthKey_2X9R4HXF34.p8"));
}

void TestAscSection::testSavesThenTries_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("works") << QString() << QStringLiteral("Bağlantı çalışıyor.");
    QTest::newRow("refused") << QStringLiteral("App Store Connect hatası (401): NOT_AUTHORIZED")
                             << QStringLiteral("App Store Connect hatası (401): NOT_AUTHORIZED");
}

void TestAscSection::testSavesThenTries()
{
    QFETCH(QString, failure);
    QFETCH(QString, shown);
    m_probe.failure = failure;
    fillIn();
    field(QStringLiteral("vendorNumberField"))->setText(QStringLiteral("8812"));
    button(QStringLiteral("testAscButton"))->click();
    QTRY_COMPARE(status(), shown);
    QCOMPARE(m_probe.tried, QList<Insights::ASCConfig>{m_section->config()});
    QCOMPARE(Insights::savedASC(m_home->preferences()), std::optional(m_section->config()));
}

void TestAscSection::startsFromTheSavedConfiguration()
{
    const Insights::ASCConfig config{QStringLiteral("i"), QStringLiteral("k"), QStringLiteral("v"),
                                     QStringLiteral("/keys/a.p8")};
    Insights::saveASC(m_home->preferences(), config);
    AscSection reopened(m_home->preferences(), m_desktop->panels, *m_tests);
    QCOMPARE(reopened.config(), config);
    // Without a key path the saved one counts as absent and the fields start empty.
    Insights::saveASC(m_home->preferences(),
                      Insights::ASCConfig{QStringLiteral("i"), QStringLiteral("k"), QString(), QString()});
    QCOMPARE(AscSection(m_home->preferences(), m_desktop->panels, *m_tests).config(), Insights::ASCConfig{});
}

QTEST_MAIN(TestAscSection)
#include "tst_asc_section.moc"
