/*
 * Collects the text shown in each tracked app's store screenshots. For every app walk() announces
 * the name, looks up the record, downloads the images and passes their bytes to the reader given
 * at construction, then emits the app's lines and words before it turns to the next. Results thus
 * arrive app by app, and a failed lookup or download does not stop the walk.
 */
#include "screenshot_text_scan.h"

#include "core/error.h"
#include "core/http.h"
#include "core/store.h"
#include "core/store_api.h"
#include "core/words.h"

#include <algorithm>

#include <utility>

namespace Zarvel {

ScreenshotTextScan::ScreenshotTextScan(Store &store, Net net, Reader reader, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_reader(std::move(reader)), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ScreenshotTextScan::failed);
    connect(&m_runner, &Runner::finished, this, &ScreenshotTextScan::finished);
}

void ScreenshotTextScan::start()
{
    m_runner.launch(&ScreenshotTextScan::walk, this);
}

QCoro::Task<> ScreenshotTextScan::walk(Run run)
{
    // A copy that can be sorted without touching the store's order and that stays valid across the
    // waits below.
    QList<TrackedApp> apps = m_store.data().apps;
    const std::optional<qint64> selected = m_store.selectedAppId();
    std::stable_sort(apps.begin(), apps.end(), [selected](const TrackedApp &a, const TrackedApp &b) {
        return selected && a.id == *selected && b.id != *selected;
    });
    const QString country = m_store.country();
    for (const TrackedApp &app : std::as_const(apps)) {
        // A stop from a slot of `read` comes before the next app is shown.
        run.check();
        Q_EMIT reading(app.name);
        std::optional<StoreApp> record;
        try {
            record = co_await run(StoreAPI::lookup(m_http, app.id, country, run.context()));
        } catch (const Error &) {
            // An app the store does not answer for gets no text.
        }
        // Listeners have had `reading` for this app by now, but no `read` follows it.
        if (!record)
            continue;
        AppText text{app.id, app.name, {}, {}};
        // The limit applies before the addresses are checked, so a skipped address or failed
        // download still uses up one of the places. A missing list counts as empty.
        for (const QString &address : record->screenshotUrls.value_or(QStringList()).mid(0, imagesPerApp)) {
            const QUrl url(address, QUrl::StrictMode);
            if (!Http::isWebAddress(url))
                continue;
            QByteArray bytes;
            try {
                bytes = (co_await run(m_http.get(url, run.context(), Http::imageAnswerLimit))).body;
            } catch (const Error &) {
                // A failed download adds no lines.
                continue;
            }
            // The reading ends with the run; its lines are then dropped.
            text.lines += co_await run(m_reader(bytes, run.context()));
        }
        // The set holds a word once however many lines repeat it, while `lines` keeps every line
        // in image order.
        for (const QString &line : std::as_const(text.lines)) {
            for (const QString &word : Words::split(line, Words::outsideText()))
                text.words.insert(word);
        }
        // Sent even when no image gave any text, with both collections empty.
        Q_EMIT read(text);
    }
}

} // namespace Zarvel
