// Times the sentiment of one page of public reviews: 200 reviews in eight languages, title and body
// read as one text as the reviews page reads them, against the 16 ms of one frame. Loading the eight
// lexicons (each once per run of the program, when a text first needs it) is shown on its own; the
// first page then meets every word for the first time, later pages find the words they share with
// it remembered.
#include "services/sentiment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int pageSize = 200;
constexpr int runs = 9;
constexpr double frameMs = 16.0;

// The labelled reviews of the tests, in every language, made into review-sized texts.
QStringList page()
{
    QStringList texts;
    for (const char *language : {"en", "tr", "es", "de", "fr", "it", "pt", "nl"}) {
        QFile file(QStringLiteral(ZARVEL_SENTIMENT_DATA "/%1.tsv").arg(QLatin1String(language)));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("Cannot read %s", qPrintable(file.fileName()));
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.isEmpty() && !line.startsWith(u'#'))
                texts.append(line.section(u'\t', 1));
        }
    }
    QStringList reviews;
    for (int i = 0; reviews.size() < pageSize; ++i) {
        const QString &title = texts[i % texts.size()];
        const QString &first = texts[(i * 7 + 3) % texts.size()];
        const QString &second = texts[(i * 13 + 5) % texts.size()];
        reviews.append(title + QStringLiteral(". ") + first + u' ' + second);
    }
    return reviews;
}

double scorePage(const QStringList &reviews, double &sum)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &review : reviews)
        sum += Zarvel::Sentiment::score(review);
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList reviews = page();
    double sum = 0;
    QElapsedTimer loading;
    loading.start();
    for (const char *text : {"Great", "Harika", "Excelente", "Toll", "Génial", "Ottima", "Ótimo", "Geweldig"})
        sum += Zarvel::Sentiment::score(QString::fromUtf8(text));
    const double loadMs = double(loading.nsecsElapsed()) / 1e6;
    const double first = scorePage(reviews, sum);
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times.append(scorePage(reviews, sum));
    std::sort(times.begin(), times.end());
    const double median = times[runs / 2];
    std::printf(
        "sentiment of %d reviews: first page %.2f ms, later pages %.2f ms median (target under %.0f ms, "
        "one frame); loading the eight lexicons once %.2f ms\n",
        pageSize, first, median, frameMs, loadMs);
    return sum == 0 ? 1 : 0;
}
