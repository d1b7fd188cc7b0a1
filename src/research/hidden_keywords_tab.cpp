/*
 * Lets the user pick another tracked app and runs a HiddenKeywordScan on it. The scan reports by
 * signals: the title, the progress and the found searches are copied into members, and refresh()
 * or fillResults() redraws the widgets from them. The hidden words and the field text are not
 * stored but derived from m_found and m_title each time they are drawn or copied. Those members
 * hold the results of one rival, so setRivalId() stops the scan before it clears them. Chips, rows
 * and labels are updated in place where possible, as the results are redrawn many times during a
 * scan.
 */
#include "hidden_keywords_tab.h"

#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/store.h"
#include "research/hidden_word_chip.h"
#include "ui/canvas_box.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/eliding_combo_box.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
// Limits the listed rows, not the count: with 55 found searches the card lists the first 40 and
// the count label says 55.
constexpr qsizetype shownSearches = 40;
constexpr int pickerWidth = 240;
constexpr int fieldPadding = 12;
constexpr qreal fieldRadius = 6;

QLabel *secondary(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    DS::setForeground(label, DS::secondary());
    return label;
}
} // namespace

HiddenKeywordsTab::HiddenKeywordsTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_scan(store, net, this)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    auto *header = new PageHeader(
        tx("Rakibin gizli kelime alanı"),
        tx("Apple kelime alanını kimseye göstermez. Zarvel, rakibin başlığında olmayıp sıralandığı "
           "kelimeleri bulur. Bunlar büyük ihtimalle gizli alandadır."));
    m_picker = new ElidingComboBox;
    m_picker->setObjectName(QStringLiteral("rivalPicker"));
    m_picker->setAccessibleName(tx("Rakip seç"));
    m_picker->setFixedWidth(pickerWidth);
    // activated comes from the user's choice and not from setCurrentIndex(), so fillPicker()
    // cannot loop back into here. Row 0 is the prompt and carries no id, which is why it maps to
    // nullopt; the rivals start at row 1.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        setRivalId(index <= 0 ? std::nullopt : std::optional<qint64>(m_picker->itemData(index).toLongLong()));
    });
    header->addTrailing(m_picker);
    page->addSection(header);

    m_noRivals = new EmptyCard(QStringLiteral("person.2"), tx("Önce rakip ekle"),
                               tx("Rakipler › Benzerler bölümünden ya da uygulama seçiciden rakip ekle."));
    page->addSection(m_noRivals);
    m_noChoice = new EmptyCard(QStringLiteral("eye.slash"), tx("Rakip seç"),
                               tx("Sağ üstten rakibi seçip taramayı başlat."));
    page->addSection(m_noChoice);

    auto *scanRow = new QWidget;
    auto *row = new QHBoxLayout(scanRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner;
    row->addWidget(m_spinner);
    m_progressLabel = secondary();
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    row->addWidget(m_progressLabel);
    m_scanButton = new QPushButton;
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setDefault(true);
    Icons::apply(m_scanButton, QStringLiteral("magnifyingglass"), DS::primary());
    connect(m_scanButton, &QPushButton::clicked, this, &HiddenKeywordsTab::scan);
    row->addWidget(m_scanButton);
    row->addStretch(1);
    m_countLabel = secondary();
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    row->addWidget(m_countLabel);
    m_stopButton = new QPushButton(tx("Durdur"));
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    connect(m_stopButton, &QPushButton::clicked, this, &HiddenKeywordsTab::stop);
    row->addWidget(m_stopButton);
    m_failure = new FailureLine;
    m_scanCard = new Card(
        tx("Tarama"), tx("Takip ettiğin kelimeleri ve Apple önerilerini arayıp rakibin sırasını kaydeder."),
        nullptr, FailureLine::below(scanRow, m_failure));
    page->addSection(m_scanCard);

    page->addSection(makeResults());

    // The title decides which words count as hidden, so its arrival redraws the results as well.
    connect(&m_scan, &HiddenKeywordScan::titled, this, [this](const QString &scanned) {
        m_title = scanned;
        refresh();
    });
    connect(&m_scan, &HiddenKeywordScan::searching, this,
            [this](qsizetype index, qsizetype total, const QString &term) {
                m_progress =
                    QString::number(index) + u'/' + QString::number(total) + QStringLiteral(": ") + term;
                refresh();
            });
    // The signal carries the whole list, which replaces the old one. Redrawing the results is
    // enough here: the scan button and the count label also depend on m_found, but they are hidden
    // while a scan runs and catch up in the refresh() at its end.
    connect(&m_scan, &HiddenKeywordScan::found, this, [this](const QList<Found> &found) {
        m_found = found;
        fillResults();
    });
    connect(&m_scan, &HiddenKeywordScan::finished, this, &HiddenKeywordsTab::refresh);
    connect(&m_scan, &HiddenKeywordScan::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::changed, this, &HiddenKeywordsTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &HiddenKeywordsTab::refresh);
    // Sets the first state of the widgets, so it has to follow the creation of them all.
    refresh();
}

// Builds the result cards once, empty. fillResults() later shows or hides the whole block and
// fills the members set here, so this must run before the first refresh().
QWidget *HiddenKeywordsTab::makeResults()
{
    m_results = new QWidget;
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(16);
    m_fieldLabel = DS::plainLabel(QStringLiteral("fieldLabel"), DS::monospaced(DS::TextStyle::Body));
    m_fieldLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_fieldLabel->setWordWrap(true);
    auto *copyButton = new QPushButton(tx("Kopyala"));
    copyButton->setObjectName(QStringLiteral("copyButton"));
    Icons::apply(copyButton, QStringLiteral("doc.on.doc"), DS::primary());
    hint(copyButton, tx("Panoya kopyala"));
    connect(copyButton, &QPushButton::clicked, this, &HiddenKeywordsTab::copy);
    m_fieldCard = new Card(tx("Tahmini kelime alanı"), QString(), copyButton,
                           new CanvasBox(m_fieldLabel, fieldPadding, fieldRadius));
    m_fieldCard->setObjectName(QStringLiteral("fieldCard"));
    results->addWidget(m_fieldCard);

    m_chipBox = new QWidget;
    // The layout belongs to m_chipBox, and fillChips() gets it back through layout().
    new FlowLayout(6, m_chipBox);
    results->addWidget(new Card(tx("Başlıkta olmayan kelimeler"),
                                tx("Sayı, rakibin bu kelimeyi içeren aramalardaki en iyi sırası"), nullptr,
                                m_chipBox));

    m_searchBox = new QWidget;
    auto *searches = new QVBoxLayout(m_searchBox);
    searches->setContentsMargins(0, 0, 0, 0);
    auto *searchCard = new Card(tx("Sıralandığı aramalar"), m_searchBox);
    searchCard->setObjectName(QStringLiteral("searchesCard"));
    results->addWidget(searchCard);
    return m_results;
}

// The selected id is optional. With no app selected the comparison holds for each app, so every
// tracked app is listed as a rival.
QList<TrackedApp> HiddenKeywordsTab::rivals() const
{
    QList<TrackedApp> list;
    for (const TrackedApp &app : m_store.data().apps) {
        if (app.id != m_store.selectedAppId())
            list.append(app);
    }
    return list;
}

// Picking the current rival again returns early, so its results and a running scan survive.
// Passing nullopt goes back to the state without a choice.
void HiddenKeywordsTab::setRivalId(std::optional<qint64> id)
{
    if (id == m_rivalId)
        return;
    m_rivalId = id;
    // The scan of the rival chosen before stops, and its results go with it.
    m_scan.stop();
    m_found.clear();
    m_title.clear();
    refresh();
}

// The rival is looked up in the store at each start, because it may have been removed since it was
// picked; in that case nothing happens.
void HiddenKeywordsTab::scan()
{
    if (!m_rivalId)
        return;
    const auto &apps = m_store.data().apps;
    const auto rival = std::find_if(apps.cbegin(), apps.cend(),
                                    [this](const TrackedApp &app) { return app.id == *m_rivalId; });
    if (rival == apps.cend())
        return;
    // An empty list hides the old results, so m_title can keep its value until the scan reports a
    // title again.
    m_found.clear();
    m_failure->setMessage({});
    m_scan.start(*rival);
    // Runs after start(), so that the buttons and the spinner reflect the new scan.
    refresh();
}

// The searches found so far stay in m_found, so a stopped scan still shows its partial results.
void HiddenKeywordsTab::stop()
{
    m_scan.stop();
    refresh();
}

// Derives the text with the same two calls as fillResults(), so the clipboard gets what the field
// card shows.
void HiddenKeywordsTab::copy() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(HiddenKeywordScan::field(HiddenKeywordScan::hiddenWords(m_found, m_title)));
}

// Brings the list and the current row of the picker in line with the store and m_rivalId. The list
// counts as unchanged when it has one row more than there are rivals and row i + 1 holds the name
// and id of rival i. The name is compared too, so a renamed app causes a refill.
void HiddenKeywordsTab::fillPicker()
{
    const QList<TrackedApp> list = rivals();
    bool same = m_picker->count() == list.size() + 1;
    for (qsizetype i = 0; same && i < list.size(); ++i) {
        same = m_picker->itemText(int(i) + 1) == list[i].name &&
               m_picker->itemData(int(i) + 1).toLongLong() == list[i].id;
    }
    // Clearing and filling the list moves its current row; the blocker keeps the picker from
    // announcing these steps as changes.
    const QSignalBlocker blocker(m_picker);
    // Refilled only when the rivals change: a refill loses the place in an open list.
    if (!same) {
        m_picker->clear();
        m_picker->addItem(tx("Rakip seç"));
        for (const TrackedApp &app : list)
            m_picker->addItem(app.name, app.id);
    }
    // findData() gives -1 for a rival that is no longer in the list, and std::max turns that into
    // row 0, the prompt.
    const int index = std::max(m_rivalId ? m_picker->findData(*m_rivalId) : 0, 0);
    if (m_picker->currentIndex() != index)
        m_picker->setCurrentIndex(index);
}

// Derives the state of each widget from the members and the store, so it can be called after any
// change and in any order with the scan's signals. The picker comes first, the results last.
void HiddenKeywordsTab::refresh()
{
    fillPicker();
    const bool none = rivals().isEmpty();
    // One of three states shows: no rivals, rivals without a choice, or the scan card of the
    // chosen rival.
    m_noRivals->setVisible(none);
    m_noChoice->setVisible(!none && !m_rivalId);
    m_scanCard->setVisible(!none && m_rivalId);
    m_spinner->setVisible(running());
    m_progressLabel->setVisible(running());
    m_progressLabel->setText(m_progress);
    m_stopButton->setVisible(running());
    m_scanButton->setVisible(!running());
    m_scanButton->setText(m_found.isEmpty() ? tx("Taramayı başlat") : tx("Yeniden tara"));
    // The count takes over when the progress text hides, and only if something was found.
    m_countLabel->setVisible(!running() && !m_found.isEmpty());
    m_countLabel->setText(fill(tx("Sıralandığı arama: %lld"), qint64(m_found.size())));
    fillResults();
}

// Leaves the old chips and rows alone when there is nothing to show; they are merely hidden and
// get reused by the next results.
void HiddenKeywordsTab::fillResults()
{
    const bool shown = !rivals().isEmpty() && m_rivalId && !m_found.isEmpty();
    m_results->setVisible(shown);
    if (!shown)
        return;
    const QList<Word> hidden = HiddenKeywordScan::hiddenWords(m_found, m_title);
    const QString text = HiddenKeywordScan::field(hidden);
    // Setting the text, even the same, would drop the user's selection.
    if (m_fieldLabel->text() != text)
        m_fieldLabel->setText(text);
    // The length is taken from the finished text, so whatever field() puts between the words
    // counts towards the 100 as well.
    m_fieldCard->setSubtitle(
        fill(tx("%lld/100 karakter · başlıktaki kelimeler hariç"), Graphemes::count(text)));
    fillChips(hidden);
    fillSearches();
}

// Matches chips to words by their text, so a word that stays keeps its widget. With chips a, b, c
// and the new words c, a, d, the chips c and a are reused, d is created and b is dropped.
void HiddenKeywordsTab::fillChips(const QList<Word> &hidden)
{
    QHash<QString, HiddenWordChip *> old;
    for (HiddenWordChip *chip : std::as_const(m_chips))
        old.insert(chip->word(), chip);
    QList<HiddenWordChip *> chips;
    for (const Word &word : hidden) {
        // take() removes the chip from the map and gives a null pointer for an unknown word. What
        // remains in the map after the loop are the chips whose words are gone.
        HiddenWordChip *chip = old.take(word.word);
        if (!chip)
            chip = new HiddenWordChip(word.word, m_chipBox);
        chip->setBest(word.best);
        chips.append(chip);
    }
    for (HiddenWordChip *gone : std::as_const(old))
        dropLater(gone);
    // Compares pointers, so it is true only for the same chips in the same order. Their ranks were
    // already updated by setBest(), and the layout needs no work.
    if (chips == m_chips)
        return;
    // The same chips, in the new order.
    m_chips = chips;
    QLayout *flow = m_chipBox->layout();
    // Deleting a layout item does not delete its widget, so the chips outlive this loop and are
    // added again below.
    while (QLayoutItem *item = flow->takeAt(0))
        delete item;
    for (HiddenWordChip *chip : std::as_const(m_chips))
        flow->addWidget(chip);
}

// Keeps one row widget for each listed search: surplus rows go from the end, missing ones are
// appended, then all texts are set anew. Going from 40 listed searches to 12 drops 28 rows and
// rewrites the rest. Rows are tied to positions, not to terms.
void HiddenKeywordsTab::fillSearches()
{
    const QList<Found> shown = m_found.mid(0, shownSearches);
    while (m_searchRows.size() > shown.size())
        dropLater(m_searchRows.takeLast().row);
    while (m_searchRows.size() < shown.size()) {
        // The values follow the field order of SearchRow: row, term, rank.
        SearchRow added{new QWidget, DS::plainLabel(QStringLiteral("searchLabel"), QString()), secondary()};
        auto *line = new QHBoxLayout(added.row);
        line->setContentsMargins(0, 0, 0, 0);
        // The stretch gives the term the spare width and keeps the rank at the far edge.
        line->addWidget(added.term, 1);
        added.rank->setFont(DS::monospacedDigits(added.rank->font()));
        line->addWidget(added.rank);
        m_searchBox->layout()->addWidget(added.row);
        m_searchRows.append(added);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        m_searchRows[i].term->setText(shown[i].term);
        m_searchRows[i].rank->setText(u'#' + QString::number(shown[i].rank));
    }
}

} // namespace Zarvel
