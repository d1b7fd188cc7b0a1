/*
 * Checks that picking a language in the combo box stores it at once, and that a relaunch is
 * offered only while the choice differs from the one the picker started with. init() gives each
 * test a fresh home and an empty relaunch record, so a test begins with no language chosen unless
 * it selects one before building the picker. The relauncher only records requests, which lets the
 * button be clicked within the test.
 */
#include "core/preferences.h"
#include "support/recording_relauncher.h"
#include "support/test_env.h"
#include "widgets/language_picker.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using Choice = AppLanguage::Choice;

class TestLanguagePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void entries();
    void eachChoiceIsStoredAtOnce();
    void relaunchButton();

private:
    std::unique_ptr<TempHome> m_home;
    RecordingRelauncher m_relauncher;
};

namespace {
// The macOS preference for an ordered list of languages, which is why a single choice is compared
// with an array of one element.
const QString key = QStringLiteral("AppleLanguages");

QJsonValue stored(Preferences &preferences)
{
    preferences.sync();
    return preferences.value(key);
}
} // namespace

void TestLanguagePicker::init()
{
    m_home = std::make_unique<TempHome>();
    // The relauncher is shared by all tests, and one of them expects exactly one request.
    m_relauncher.asked.clear();
}

void TestLanguagePicker::cleanup()
{
    m_home.reset();
}

void TestLanguagePicker::entries()
{
    LanguagePicker picker(m_home->preferences(), m_relauncher);
    auto *languages = picker.findChild<QComboBox *>(QStringLiteral("languageCombo"));
    QVERIFY(languages);

    QStringList titles;
    for (int i = 0; i < languages->count(); ++i)
        titles.append(languages->itemText(i));
    // The order matters to the other tests, which choose by index: 0 system, 1 English, 2 Turkish,
    // 3 Spanish.
    QCOMPARE(titles, (QStringList{QStringLiteral("Sistem dili"), QStringLiteral("English"),
                                  QStringLiteral("Türkçe"), QStringLiteral("Español")}));
    QCOMPARE(languages->currentIndex(), 0);
    QCOMPARE(picker.choice(), Choice::system);
}

void TestLanguagePicker::eachChoiceIsStoredAtOnce()
{
    // Selected before the picker is built, because the picker takes its initial choice from what
    // is stored then.
    AppLanguage::select(m_home->preferences(), Choice::en);
    LanguagePicker picker(m_home->preferences(), m_relauncher);
    // A child counts as visible only once its window is shown; without this the checks for a
    // hidden row would pass whatever the picker did.
    picker.show();
    auto *languages = picker.findChild<QComboBox *>(QStringLiteral("languageCombo"));
    auto *relaunchRow = picker.findChild<QWidget *>(QStringLiteral("relaunchRow"));
    QVERIFY(languages && relaunchRow);
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(picker.initial(), Choice::en);
    QVERIFY(!relaunchRow->isVisible());

    languages->setCurrentIndex(2);
    QCOMPARE(picker.choice(), Choice::tr);
    QCOMPARE(stored(m_home->preferences()), QJsonValue(QJsonArray{QStringLiteral("tr")}));
    QVERIFY(relaunchRow->isVisible());

    // Back to the initial choice: the value is still stored, but there is nothing left to relaunch
    // for.
    languages->setCurrentIndex(1);
    QCOMPARE(stored(m_home->preferences()), QJsonValue(QJsonArray{QStringLiteral("en")}));
    QVERIFY(!relaunchRow->isVisible());

    languages->setCurrentIndex(0);
    // The system language is expressed by removing the key, not by storing a value. The initial
    // choice was English, so the relaunch row returns.
    QVERIFY(!m_home->preferences().contains(key));
    QVERIFY(relaunchRow->isVisible());
    QCOMPARE(picker.initial(), Choice::en);
}

void TestLanguagePicker::relaunchButton()
{
    LanguagePicker picker(m_home->preferences(), m_relauncher);
    picker.show();
    // The fresh home starts at the system language, so choosing Spanish is a difference that
    // brings up the button.
    picker.findChild<QComboBox *>(QStringLiteral("languageCombo"))->setCurrentIndex(3);
    auto *relaunch = picker.findChild<QPushButton *>(QStringLiteral("relaunchButton"));
    QVERIFY(relaunch && relaunch->isVisible());
    QCOMPARE(relaunch->text(), QStringLiteral("Yeniden aç"));

    QTest::mouseClick(relaunch, Qt::LeftButton);

    QCOMPARE(m_relauncher.asked.size(), 1);
}

QTEST_MAIN(TestLanguagePicker)
#include "tst_language_picker.moc"
