// Times the keyword table's model with 2,000 keywords of one app in one country: the one pass that
// follows each change of the store, and the re-sorts that header clicks cause.
#include "heavy_data.h"

#include "core/store.h"
#include "keywords/keyword_row.h"
#include "keywords/keyword_table_model.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCollator>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace Zarvel;

namespace {
// Odd, so the median is a measured time: the fourth of seven after sorting.
constexpr int runs = 7;

// The median of a few runs, in milliseconds.
template <typename Work> double medianMs(Work work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first.
    // Offscreen needs no display, and a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The store reads and writes under a throw-away home and never reaches a service.
    Test::TempHome home;
    QApplication app(argc, argv);
    Test::FakeServices services;

    AppData data = Bench::heavyData();
    const qint64 appId = data.apps.first().id;
    // Puts all keywords under one app and country, so that the table shows them all. Terms that
    // differed only by country now repeat, which leaves their order to the second sort key.
    for (TrackedKeyword &keyword : data.keywords) {
        keyword.appId = appId;
        keyword.country = QStringLiteral("us");
    }
    Store store(home.preferences());
    store.mutableData() = data;
    store.setSelectedAppId(appId);
    store.setCountry(QStringLiteral("us"));

    KeywordTableModel model(store);
    std::printf("%lld rows, %lld keywords in the store\n", qint64(model.rowCount()),
                qint64(data.keywords.size()));
    using Key = KeywordSort::Key;
    const QList<KeywordSort> byRank{{Key::rankSort, Qt::AscendingOrder}};
    // The second key decides between rows with the same term.
    const QList<KeywordSort> byTerm{{Key::term, Qt::AscendingOrder}, {Key::rankSort, Qt::AscendingOrder}};
    const QList<KeywordSort> byPopularity{{Key::pop, Qt::DescendingOrder}, {Key::term, Qt::AscendingOrder}};

    std::printf("%-36s %10s\n", "", "median ms");
    std::printf("%-36s %10.2f\n", "recompute after a store change", medianMs([&] { model.recompute(); }));
    // Each run switches to one order and back, so the next run again starts from the rank order.
    // The time covers two sorts and is halved: 8 ms for the pair prints as 4.00, an average of the
    // two orders.
    std::printf("%-36s %10.2f\n", "header click: by term, then rank", medianMs([&] {
                                                                          model.setSort(byTerm);
                                                                          model.setSort(byRank);
                                                                      }) / 2);
    std::printf("%-36s %10.2f\n", "header click: by popularity, term", medianMs([&] {
                                                                           model.setSort(byPopularity);
                                                                           model.setSort(byRank);
                                                                       }) / 2);

    QList<KeywordRow> rows;
    for (const TrackedKeyword &keyword : store.shownKeywords())
        rows.append(KeywordRow{keyword});
    // Turkish rules place letters such as ç, ş and ö after c, s and o instead of treating them as
    // accented forms.
    const QCollator collator(QLocale(QStringLiteral("tr")));
    std::printf("%-36s %10.2f\n", "sort alone: by term, then rank", medianMs([&] {
                    // Leaves rows in its first order for the next run. QList shares its data until
                    // a write, so copying the rows counts in the time.
                    QList<KeywordRow> copy = rows;
                    KeywordRow::sort(copy, byTerm, collator);
                }));
    // Exits with 1 if the model does not show exactly one row per keyword, since the times would
    // then be for another amount of work.
    return model.rowCount() == data.keywords.size() ? 0 : 1;
}
