/*
 * Checks how the language choice is stored, read back and turned into the interface's language. A
 * choice is kept as a list under one preference key, and the system choice as the lack of that
 * key. At startup the choice, or else the desktop's list of languages, decides which language L10n
 * installs. Choosing does not change the running interface, so the stored and the active language
 * are checked apart from one another. The installed language is shared by the whole process and is
 * set back to Turkish after each test.
 */
#include "core/app_language.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using Choice = AppLanguage::Choice;

// The data tables carry these types in their columns, which needs them registered as meta types.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(std::optional<Choice>)

class TestAppLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fromRawValue_data();
    void fromRawValue();
    void selected_data();
    void selected();
    void select_data();
    void select();
    void startLanguage_data();
    void startLanguage();
    void applyAtStartup();
    void active_data();
    void active();

private:
    std::unique_ptr<TempHome> m_home;
};

namespace {
const QString key = QStringLiteral("AppleLanguages");
}

void TestAppLanguage::init()
{
    // A new home for each test, so that it starts without a stored language.
    m_home = std::make_unique<TempHome>();
}

void TestAppLanguage::cleanup()
{
    m_home.reset();
    // Also a precondition for select(), which expects Turkish to be running still after another
    // choice was stored.
    L10n::install(QStringLiteral("tr"));
}

void TestAppLanguage::fromRawValue_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<std::optional<Choice>>("choice");
    QTest::newRow("system") << QStringLiteral("system") << std::optional(Choice::system);
    QTest::newRow("en") << QStringLiteral("en") << std::optional(Choice::en);
    QTest::newRow("tr") << QStringLiteral("tr") << std::optional(Choice::tr);
    QTest::newRow("es") << QStringLiteral("es") << std::optional(Choice::es);
    // Raw values are matched exactly: neither case nor region is adjusted here, unlike in the
    // stored list, where en-US counts as English.
    QTest::newRow("upper case") << QStringLiteral("EN") << std::optional<Choice>();
    QTest::newRow("a region") << QStringLiteral("en-US") << std::optional<Choice>();
    QTest::newRow("another language") << QStringLiteral("de") << std::optional<Choice>();
    QTest::newRow("empty") << QString() << std::optional<Choice>();
}

void TestAppLanguage::fromRawValue()
{
    QFETCH(QString, raw);
    QFETCH(std::optional<Choice>, choice);
    QCOMPARE(AppLanguage::fromRawValue(raw), choice);
    // The way back is checked only for values that were recognised, as the others have no choice
    // to turn into a text.
    if (choice)
        QCOMPARE(AppLanguage::rawValue(*choice), raw);
}

void TestAppLanguage::selected_data()
{
    QTest::addColumn<QJsonValue>("stored"); // undefined: no key
    QTest::addColumn<Choice>("choice");
    QTest::newRow("no key") << QJsonValue(QJsonValue::Undefined) << Choice::system;
    // The first entry decides and its region is dropped: en-US gives English, whatever follows.
    QTest::newRow("en-US") << QJsonValue(QJsonArray{QStringLiteral("en-US"), QStringLiteral("tr")})
                           << Choice::en;
    QTest::newRow("es-419") << QJsonValue(QJsonArray{QStringLiteral("es-419")}) << Choice::es;
    QTest::newRow("tr") << QJsonValue(QJsonArray{QStringLiteral("tr")}) << Choice::tr;
    // Later entries are not searched. Portuguese comes first and is no choice, so the result is
    // the system choice although English follows.
    QTest::newRow("pt-BR first") << QJsonValue(QJsonArray{QStringLiteral("pt-BR"), QStringLiteral("en")})
                                 << Choice::system;
    // A valid raw value of a choice, but in the list it stands for no language.
    QTest::newRow("system is no language")
        << QJsonValue(QJsonArray{QStringLiteral("system")}) << Choice::system;
    QTest::newRow("empty list") << QJsonValue(QJsonArray{}) << Choice::system;
    QTest::newRow("not a list") << QJsonValue(QStringLiteral("en")) << Choice::system;
    // One entry that is not a text spoils the whole list, even though the first entry alone would
    // give English.
    QTest::newRow("not texts") << QJsonValue(QJsonArray{QStringLiteral("en"), 1}) << Choice::system;
}

void TestAppLanguage::selected()
{
    QFETCH(QJsonValue, stored);
    QFETCH(Choice, choice);
    // An undefined value means that the key is never written, which is not the same as an empty
    // list.
    if (!stored.isUndefined())
        m_home->preferences().setValue(key, stored);
    // The desktop's own languages are no override.
    qputenv("LANGUAGE", "es");

    // With LANGUAGE set to Spanish, the rows that expect the system choice would fail if the
    // desktop were asked.
    QCOMPARE(AppLanguage::selected(m_home->preferences()), choice);
    qunsetenv("LANGUAGE");
}

void TestAppLanguage::select_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QJsonValue>("stored");
    // The key has to go away altogether; an empty list left behind would not do.
    QTest::newRow("system removes the key") << Choice::system << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("English") << Choice::en << QJsonValue(QJsonArray{QStringLiteral("en")});
    QTest::newRow("Turkish") << Choice::tr << QJsonValue(QJsonArray{QStringLiteral("tr")});
    QTest::newRow("Spanish") << Choice::es << QJsonValue(QJsonArray{QStringLiteral("es")});
}

void TestAppLanguage::select()
{
    QFETCH(Choice, choice);
    QFETCH(QJsonValue, stored);
    // Begins with a foreign list of two entries, so that a choice has to replace all of it and the
    // system choice has something to remove.
    m_home->preferences().setValue(key, QJsonArray{QStringLiteral("de"), QStringLiteral("en")});

    AppLanguage::select(m_home->preferences(), choice);

    m_home->preferences().sync();
    QCOMPARE(m_home->preferences().contains(key), !stored.isUndefined());
    QCOMPARE(m_home->preferences().value(key), stored);
    // Reading back must give the same choice, so the two directions are checked against each
    // other.
    QCOMPARE(AppLanguage::selected(m_home->preferences()), choice);
    // The interface keeps its language until the next start.
    QCOMPARE(L10n::current(), QStringLiteral("tr"));
}

void TestAppLanguage::startLanguage_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");
    QTest::newRow("the stored choice wins")
        << Choice::es << QStringList{QStringLiteral("tr-TR"), QStringLiteral("en")} << QStringLiteral("es");
    QTest::newRow("the desktop's first language")
        << Choice::system << QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US")}
        << QStringLiteral("tr");
    // German is passed over as the interface lacks it. Then es-419 counts as Spanish and wins over
    // the English that comes after it.
    QTest::newRow("the first language the interface has")
        << Choice::system
        << QStringList{QStringLiteral("de-DE"), QStringLiteral("es-419"), QStringLiteral("en")}
        << QStringLiteral("es");
    // Neither entry names a language of the interface, so English is the last resort.
    QTest::newRow("none the interface has")
        << Choice::system << QStringList{QStringLiteral("de-DE"), QStringLiteral("C")}
        << QStringLiteral("en");
    QTest::newRow("no desktop languages") << Choice::system << QStringList() << QStringLiteral("en");
}

void TestAppLanguage::startLanguage()
{
    QFETCH(Choice, choice);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(AppLanguage::startLanguage(choice, desktop), language);
}

void TestAppLanguage::applyAtStartup()
{
    // Goes through the preferences, so that storing and starting are checked together as they work
    // in the program.
    AppLanguage::select(m_home->preferences(), Choice::es);

    AppLanguage::applyAtStartup(m_home->preferences());

    QCOMPARE(L10n::current(), QStringLiteral("es"));
    // The Turkish text is the key for the translation, so a Spanish answer shows that the
    // catalogue itself was changed and not only the language's code.
    QCOMPARE(tx("Yeniden aç"), QStringLiteral("Volver a abrir"));
    QCOMPARE(AppLanguage::title(Choice::system), QStringLiteral("Idioma del sistema"));
    // A language is named in itself, whatever the interface speaks, while the title of the system
    // choice above is translated.
    QCOMPARE(AppLanguage::title(Choice::tr), QStringLiteral("Türkçe"));
}

void TestAppLanguage::active_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("englishName");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("tr") << QStringLiteral("Turkish");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("es") << QStringLiteral("Spanish");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en") << QStringLiteral("English");
    // The region is cut off for the code, which gives pt, but the name falls back to English.
    QTest::newRow("pt-BR") << QStringLiteral("pt-BR") << QStringLiteral("pt") << QStringLiteral("English");
}

void TestAppLanguage::active()
{
    QFETCH(QString, running);
    QFETCH(QString, active);
    QFETCH(QString, englishName);
    // The stored choice applies only from the next start.
    AppLanguage::select(m_home->preferences(), Choice::en);
    // Installed after the choice of English was stored. The Turkish, Spanish and Portuguese rows
    // would fail if the active language were read from the preferences.
    L10n::install(running);

    QCOMPARE(AppLanguage::active(), active);
    QCOMPARE(AppLanguage::activeEnglishName(), englishName);
}

// Needs no windows, so it runs with a plain core application.
QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_app_language.moc"
