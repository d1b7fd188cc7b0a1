#include "listing/screenshot_text_tab.h"
#include "render_text.h"
#include "support/fake_http_server.h"
#include "support/store_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestScreenshotTextTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingCounts();
    void runReadsAtMostSixWebImages();
};

namespace {
ScreenshotTextTab::AppText text(qint64 id, const QStringList &words)
{
    return {id, u"App"_s, QSet<QString>(words.begin(), words.end()), {}};
}
} // namespace

void TestScreenshotTextTab::missingCounts()
{
    const QList<ScreenshotTextTab::AppText> results{text(1, {u"focus"_s}),
                                                    text(2, {u"timer"_s, u"focus"_s, u"calm"_s}),
                                                    text(3, {u"timer"_s, u"focus"_s}), text(4, {u"calm"_s})};
    QCOMPARE(ScreenshotTextTab::missing(results, 1),
             (QList<std::pair<QString, int>>{{u"calm"_s, 2}, {u"timer"_s, 2}}));
    QVERIFY(ScreenshotTextTab::missing(results, std::nullopt).isEmpty());
    QVERIFY(ScreenshotTextTab::missing(results, 9).isEmpty());
    QVERIFY(ScreenshotTextTab::missing(results.mid(0, 2), 1).isEmpty());
}

void TestScreenshotTextTab::runReadsAtMostSixWebImages()
{
    StoreFixture fixture;
    Test::FakeHttpServer &server = fixture.server();
    const QString base = server.baseUrl();
    server.on(u"/text.png"_s, 200, renderedText({u"FOCUS TIMER PLANNER"_s}));
    server.on(u"/junk"_s, 200, "not an image");
    QString shots = u"\""_s + base + u"/text.png\",\"file:///etc/passwd\""_s;
    for (int i = 0; i < 6; ++i)
        shots += u",\""_s + base + u"/junk\""_s;
    server.on(u"/lookup"_s, 200,
              (uR"({"resultCount":1,"results":[{"trackId":1,"trackName":"Focus","userRatingCount":5,)"
               uR"("averageUserRating":4.5,"screenshotUrls":[)"_s +
               shots + u"]}]}"_s)
                  .toUtf8());
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    QVERIFY(fixture.start(data, 1));
    ScreenshotTextTab tab(fixture.store(), fixture.net());
    tab.show();
    tab.findChild<QPushButton *>(u"readButton"_s)->click();
    QVERIFY(!tab.findChild<QPushButton *>(u"readButton"_s)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!tab.isRunning(), 60000);
    // The file address takes one of the six places but is never fetched.
    QCOMPARE(server.requestsTo(u"/text.png"_s).size(), 1);
    QCOMPARE(server.requestsTo(u"/junk"_s).size(), 4);
    QCOMPARE(tab.results().size(), 1);
    QVERIFY(tab.results()[0].lines.contains(u"FOCUS TIMER PLANNER"_s));
    QCOMPARE(tab.results()[0].words, (QSet<QString>{u"focus"_s, u"timer"_s, u"planner"_s}));
    QCOMPARE(tab.findChild<QLabel *>(u"lineLabel"_s)->text(), u"\u201CFOCUS TIMER PLANNER\u201D"_s);
}

QTEST_MAIN(TestScreenshotTextTab)
#include "tst_screenshot_text_tab.moc"
