#include "listing/screenshot_reader.h"
#include "render_text.h"

#include <QTest>
#include <QTimer>

#include <memory>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestScreenshotReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRenderedText();
    void badAndHugeImagesGiveNothing();
    void mainThreadStaysFree();
    void anEndedReadingGivesNothing();
    void goingAwayWaitsForTheReadingUnderWay();

private:
    ScreenshotReader m_reader;
};

void TestScreenshotReader::readsRenderedText()
{
    const QStringList lines = m_reader.recognise(renderedText({u"FOCUS TIMER PLANNER"_s, u"ab"_s}));
    QVERIFY2(lines.contains(u"FOCUS TIMER PLANNER"_s), qPrintable(lines.join(u'|')));
    for (const QString &line : lines)
        QVERIFY(line.size() > 2);
}

void TestScreenshotReader::badAndHugeImagesGiveNothing()
{
    QVERIFY(m_reader.recognise("<html>not an image</html>").isEmpty());
    QVERIFY(m_reader.recognise({}).isEmpty());
    // A PNG header claiming 20,000 px on a side is refused before decoding.
    QImage wide(20000, 8, QImage::Format_Mono);
    wide.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    QVERIFY(m_reader.recognise(bytes).isEmpty());
}

void TestScreenshotReader::mainThreadStaysFree()
{
    const QByteArray image = renderedText({u"FOCUS TIMER PLANNER"_s});
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start();
    const QStringList lines = QCoro::waitFor(m_reader.ocr(image));
    QVERIFY(lines.contains(u"FOCUS TIMER PLANNER"_s));
    // Recognition of a full screenshot takes far longer than a few timer periods.
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestScreenshotReader::anEndedReadingGivesNothing()
{
    auto *context = new QObject;
    QCoro::Task<QStringList> reading = m_reader.ocr(renderedText({u"FOCUS TIMER PLANNER"_s}), context);
    delete context;
    QVERIFY(QCoro::waitFor(std::move(reading)).isEmpty());
}

// The reader's end waits for the reading on its thread, whose engine then ends with it; the reading's
// lines still arrive.
void TestScreenshotReader::goingAwayWaitsForTheReadingUnderWay()
{
    auto reader = std::make_unique<ScreenshotReader>();
    QCoro::Task<QStringList> reading = reader->ocr(renderedText({u"FOCUS TIMER PLANNER"_s}));
    reader.reset();
    QVERIFY(QCoro::waitFor(std::move(reading)).contains(u"FOCUS TIMER PLANNER"_s));
}

QTEST_MAIN(TestScreenshotReader)
#include "tst_screenshot_reader.moc"
