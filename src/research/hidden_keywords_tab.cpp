#include "hidden_keywords_tab.h"

#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/store.h"
#include "research/research_text.h"
#include "ui/card.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr qint64 topTen = 10;
constexpr qsizetype shownSearches = 40;
constexpr int pickerWidth = 240;

QLabel *secondary(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    DS::setForeground(label, DS::secondary());
    return label;
}

// A word and its best rank on a capsule, green for a top-ten rank.
class WordChip : public QWidget
{
public:
    explicit WordChip(const HiddenKeywordsTab::Word &word, QWidget *parent = nullptr)
        : QWidget(parent), m_top(word.best <= topTen)
    {
        setObjectName(QStringLiteral("wordChip"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(4);
        auto *text = DS::plainLabel(QStringLiteral("wordLabel"), word.word);
        text->setFont(DS::font(DS::TextStyle::Callout));
        row->addWidget(text);
        auto *rank = secondary(u'#' + QString::number(word.best));
        rank->setFont(DS::font(DS::TextStyle::Callout));
        row->addWidget(rank);
    }
    bool isTop() const { return m_top; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = DS::up();
        fill.setAlphaF(0.15f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_top ? fill : DS::hairline());
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }

private:
    bool m_top;
};
} // namespace

HiddenKeywordsTab::HiddenKeywordsTab(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store), m_scan(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    auto *header = new PageHeader(
        tx("Rakibin gizli kelime alanı"),
        tx("Apple kelime alanını kimseye göstermez. Zarvel, rakibin başlığında olmayıp sıralandığı "
           "kelimeleri bulur. Bunlar büyük ihtimalle gizli alandadır."));
    m_picker = new QComboBox;
    m_picker->setObjectName(QStringLiteral("rivalPicker"));
    m_picker->setAccessibleName(tx("Rakip seç"));
    m_picker->setFixedWidth(pickerWidth);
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
    m_scanCard = new Card(
        tx("Tarama"), tx("Takip ettiğin kelimeleri ve Apple önerilerini arayıp rakibin sırasını kaydeder."),
        nullptr, scanRow);
    page->addSection(m_scanCard);

    m_results = new QWidget;
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(16);
    page->addSection(m_results);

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
    connect(&m_scan, &HiddenKeywordScan::found, this, [this](const QList<Found> &found) {
        m_found = found;
        fillResults();
    });
    connect(&m_scan, &HiddenKeywordScan::finished, this, [this] {
        m_running = false;
        refresh();
    });
    connect(&m_store, &Store::changed, this, &HiddenKeywordsTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &HiddenKeywordsTab::refresh);
    refresh();
}

QList<TrackedApp> HiddenKeywordsTab::rivals() const
{
    QList<TrackedApp> list;
    for (const TrackedApp &app : m_store.data().apps) {
        if (app.id != m_store.selectedAppId())
            list.append(app);
    }
    return list;
}

void HiddenKeywordsTab::setRivalId(std::optional<qint64> id)
{
    if (id == m_rivalId)
        return;
    m_rivalId = id;
    // The scan of the rival chosen before stops, and its results go with it.
    m_scan.stop();
    m_running = false;
    m_found.clear();
    m_title.clear();
    refresh();
}

void HiddenKeywordsTab::scan()
{
    if (!m_rivalId)
        return;
    const auto &apps = m_store.data().apps;
    const auto rival = std::find_if(apps.cbegin(), apps.cend(),
                                    [this](const TrackedApp &app) { return app.id == *m_rivalId; });
    if (rival == apps.cend())
        return;
    m_running = true;
    m_found.clear();
    m_scan.start(*rival);
    refresh();
}

void HiddenKeywordsTab::stop()
{
    m_scan.stop();
    m_running = false;
    refresh();
}

void HiddenKeywordsTab::copy() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(HiddenKeywordScan::field(HiddenKeywordScan::hiddenWords(m_found, m_title)));
}

void HiddenKeywordsTab::fillPicker()
{
    const QSignalBlocker blocker(m_picker);
    m_picker->clear();
    m_picker->addItem(tx("Rakip seç"));
    for (const TrackedApp &app : rivals())
        m_picker->addItem(app.name, app.id);
    const int index = m_rivalId ? m_picker->findData(*m_rivalId) : 0;
    m_picker->setCurrentIndex(std::max(index, 0));
}

void HiddenKeywordsTab::refresh()
{
    fillPicker();
    const bool none = rivals().isEmpty();
    m_noRivals->setVisible(none);
    m_noChoice->setVisible(!none && !m_rivalId);
    m_scanCard->setVisible(!none && m_rivalId);
    m_spinner->setVisible(m_running);
    m_progressLabel->setVisible(m_running);
    m_progressLabel->setText(m_progress);
    m_stopButton->setVisible(m_running);
    m_scanButton->setVisible(!m_running);
    m_scanButton->setText(m_found.isEmpty() ? tx("Taramayı başlat") : tx("Yeniden tara"));
    m_countLabel->setVisible(!m_running && !m_found.isEmpty());
    m_countLabel->setText(fill(tx("Sıralandığı arama: %lld"), qint64(m_found.size())));
    fillResults();
}

void HiddenKeywordsTab::fillResults()
{
    QLayout *results = m_results->layout();
    while (QLayoutItem *item = results->takeAt(0)) {
        ResearchText::dropLater(item->widget());
        delete item;
    }
    const bool shown = !rivals().isEmpty() && m_rivalId && !m_found.isEmpty();
    m_results->setVisible(shown);
    if (!shown)
        return;
    const QList<Word> hidden = HiddenKeywordScan::hiddenWords(m_found, m_title);
    const QString text = HiddenKeywordScan::field(hidden);

    auto *fieldLabel = DS::plainLabel(QStringLiteral("fieldLabel"), text);
    fieldLabel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fieldLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fieldLabel->setWordWrap(true);
    fieldLabel->setContentsMargins(12, 12, 12, 12);
    fieldLabel->setAutoFillBackground(true);
    QPalette canvas = fieldLabel->palette();
    canvas.setColor(QPalette::Window, DS::canvas());
    fieldLabel->setPalette(canvas);
    auto *copyButton = new QPushButton(tx("Kopyala"));
    copyButton->setObjectName(QStringLiteral("copyButton"));
    Icons::apply(copyButton, QStringLiteral("doc.on.doc"), DS::primary());
    hint(copyButton, tx("Panoya kopyala"));
    connect(copyButton, &QPushButton::clicked, this, &HiddenKeywordsTab::copy);
    auto *fieldCard =
        new Card(tx("Tahmini kelime alanı"),
                 fill(tx("%lld/100 karakter · başlıktaki kelimeler hariç"), Graphemes::count(text)),
                 copyButton, fieldLabel);
    fieldCard->setObjectName(QStringLiteral("fieldCard"));
    results->addWidget(fieldCard);

    auto *chips = new QWidget;
    auto *flow = new FlowLayout(6, chips);
    for (const Word &word : hidden)
        flow->addWidget(new WordChip(word));
    results->addWidget(new Card(tx("Başlıkta olmayan kelimeler"),
                                tx("Sayı, rakibin bu kelimeyi içeren aramalardaki en iyi sırası"), nullptr,
                                chips));

    auto *searches = new QWidget;
    auto *column = new QVBoxLayout(searches);
    column->setContentsMargins(0, 0, 0, 0);
    for (const Found &entry : m_found.mid(0, shownSearches)) {
        auto *line = new QHBoxLayout;
        line->addWidget(DS::plainLabel(QStringLiteral("searchLabel"), entry.term), 1);
        auto *rank = secondary(u'#' + QString::number(entry.rank));
        rank->setFont(DS::monospacedDigits(rank->font()));
        line->addWidget(rank);
        column->addLayout(line);
    }
    auto *searchCard = new Card(tx("Sıralandığı aramalar"), searches);
    searchCard->setObjectName(QStringLiteral("searchesCard"));
    results->addWidget(searchCard);
}

} // namespace Zarvel
