/*
 * Scans screenshots on request, collects the text of each app as the scan reports it, and shows it
 * with a card of words that rivals use and the selected app does not. run() empties m_results and
 * starts m_scan, whose signals lead back to showProgress() and refresh(). The scan is given its
 * text recognition as a function that passes the bytes to m_reader. A store change only redraws
 * the results at hand; it starts no new reading.
 */
#include "screenshot_text_tab.h"

#include "core/l10n.h"
#include "core/store.h"
#include "count_chip.h"
#include "screenshot_reader.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
// The subtitle of the missing words card names this number in its text, so both have to change
// together.
constexpr int minimumRivals = 2;
constexpr qreal chipSpacing = 6;
} // namespace

// The function handed to m_scan keeps `this` and reaches m_reader only when called, so m_reader
// has to exist for as long as the scan may call it.
ScreenshotTextTab::ScreenshotTextTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store),
      m_scan(store, net, [this](QByteArray bytes, QPointer<QObject> context) {
          return m_reader.ocr(std::move(bytes), context);
      })
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    auto *header =
        new PageHeader(tx("Görsellerdeki yazılar"), tx("Ekran görüntülerindeki yazıları Tesseract ile bu "
                                                       "bilgisayarda okur. Görseller dışarı gönderilmez."));
    m_read = new QPushButton(tx("Görselleri oku"));
    m_read->setObjectName(QStringLiteral("readButton"));
    m_read->setDefault(true);
    Icons::apply(m_read, QStringLiteral("text.viewfinder"), DS::primary());
    connect(m_read, &QPushButton::clicked, this, &ScreenshotTextTab::run);
    header->addTrailing(m_read);
    page->addSection(header);

    m_progressRow = new QWidget;
    auto *progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addWidget(new Spinner(12));
    m_progress = DS::plainLabel(QStringLiteral("progressLabel"), QString());
    DS::setForeground(m_progress, DS::secondary());
    progress->addWidget(m_progress, 1);
    m_progressRow->setVisible(false);
    page->addSection(m_progressRow);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    auto *content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    page->addSection(content);
    layout->addWidget(page);
    connect(&m_scan, &ScreenshotTextScan::reading, this, &ScreenshotTextTab::showProgress);
    // Results arrive one app at a time, so cards appear while the scan is still going on.
    connect(&m_scan, &ScreenshotTextScan::read, this, [this](const AppText &text) {
        m_results.append(text);
        refresh();
    });
    // showProgress() asks the scan itself whether it runs, so the scan must already count as
    // stopped when it sends this, or the button would stay disabled.
    connect(&m_scan, &ScreenshotTextScan::finished, this, [this] { showProgress({}); });
    // Apps read before the failure stay in m_results and on screen.
    connect(&m_scan, &ScreenshotTextScan::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        showProgress({});
    });
    connect(&m_store, &Store::changed, this, &ScreenshotTextTab::refresh);
    refresh();
}

// Counts how many other apps use each word and keeps those with at least two that the selected app
// lacks. If the selected app has photo, one rival photo, free and fast, and another photo and
// free, the counts are photo 2, free 2, fast 1. Only free remains: photo is in the selected app
// and fast has one rival. An app's words have to be distinct, or one rival would count twice.
QList<std::pair<QString, int>> ScreenshotTextTab::missing(const QList<AppText> &results,
                                                          std::optional<qint64> selected)
{
    const auto mine = std::find_if(results.begin(), results.end(), [selected](const AppText &text) {
        return selected && text.id == *selected;
    });
    // Without a selected app, or before its own text has been read, there is nothing to compare
    // with, and every common word would seem missing.
    if (mine == results.end())
        return {};
    QHash<QString, int> counts;
    for (const AppText &text : results) {
        if (text.id == mine->id)
            continue;
        for (const QString &word : text.words)
            ++counts[word];
    }
    QList<std::pair<QString, int>> result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= minimumRivals && !mine->words.contains(it.key()))
            result.append({it.key(), it.value()});
    }
    // Equal counts in word order, so the chips do not jump between redraws.
    std::sort(result.begin(), result.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return result;
}

// The old results have to go first, because the scan's results are appended and an app would
// otherwise appear twice. showProgress() comes after start(), so that it sees the new running
// state and locks the button.
void ScreenshotTextTab::run()
{
    m_results.clear();
    m_failure->setMessage({});
    m_scan.start();
    showProgress({});
}

// The name only fills the label; whether the row shows and the button works depends on
// m_scan.running(). The redraw is needed because the empty card depends on that state too.
void ScreenshotTextTab::showProgress(const QString &name)
{
    const bool running = m_scan.running();
    m_read->setEnabled(!running);
    m_progressRow->setVisible(running);
    m_progress->setText(name);
    refresh();
}

void ScreenshotTextTab::refresh()
{
    clearLayout(m_content);
    // While a scan runs without results yet, the content stays bare and the progress row speaks
    // for it.
    if (m_results.isEmpty() && !m_scan.running()) {
        auto *empty =
            new EmptyCard(QStringLiteral("text.viewfinder"), tx("Henüz okuma yok"),
                          tx("Senin ve rakiplerinin görsellerini okumak için Görselleri oku düğmesine bas."));
        empty->setObjectName(QStringLiteral("emptyCard"));
        m_content->addWidget(empty);
    }
    // Worked out anew at each redraw, so a different selected app gets its own list from the same
    // results.
    const QList<std::pair<QString, int>> words = missing(m_results, m_store.selectedAppId());
    if (!words.isEmpty()) {
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("missingBox"));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        chips->setSizePolicy(policy);
        auto *flow = new FlowLayout(chipSpacing, chips);
        // The list is sorted by falling count, so the cut drops the words with the fewest rivals.
        // mid() simply gives what there is when the list is shorter.
        for (const auto &[word, count] : words.mid(0, chipsShown)) {
            auto *chip = new CountChip(word, count);
            chip->setObjectName(QStringLiteral("missingChip"));
            hint(chip, tx("Bu kelimeyi kullanan rakip sayısı"));
            flow->addWidget(chip);
        }
        auto *card = new Card(tx("Rakiplerde var, sende yok"),
                              tx("En az 2 rakibin görselinde geçen kelimeler"), nullptr, chips);
        card->setObjectName(QStringLiteral("missingCard"));
        m_content->addWidget(card);
    }
    for (const AppText &text : std::as_const(m_results))
        m_content->addWidget(appCard(text));
}

// Only the first linesShown lines are listed, while the subtitle counts all the words of the app,
// so the two need not match.
QWidget *ScreenshotTextTab::appCard(const AppText &text)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (text.lines.isEmpty()) {
        QLabel *none = DS::plainLabel(QStringLiteral("noTextLabel"), tx("Görsellerde yazı yok."));
        DS::setForeground(none, DS::secondary());
        column->addWidget(none);
    }
    for (const QString &line : text.lines.mid(0, linesShown)) {
        // The quotation marks set the text read from an image apart from the tab's own wording.
        QLabel *label = DS::plainLabel(QStringLiteral("lineLabel"), u'\u201C' + line + u'\u201D');
        label->setFont(DS::font(DS::TextStyle::Callout));
        label->setWordWrap(true);
        column->addWidget(label);
    }
    auto *card =
        new Card(text.name, fill(tx("Farklı kelime: %lld"), qint64(text.words.size())), nullptr, body);
    card->setObjectName(QStringLiteral("appTextCard"));
    return card;
}

} // namespace Zarvel
