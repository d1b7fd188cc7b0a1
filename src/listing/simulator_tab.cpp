/*
 * Estimates how a new listing text would move the tracked keywords' ranks and shows summary
 * figures and a table. Edits and resets go through setListings(), which keeps the pair m_old and
 * m_new, saves it under the app in m_loadedFor and calls refresh(). refresh() updates both text
 * cards, runs the simulation once and gives the same rows to refreshStats() and refreshRows().
 * loadState() fills the pair when the tab is shown or another app is selected, from saved text or
 * else from the app's name by way of derived(). Store changes and the filter only redraw.
 */
#include "simulator_tab.h"

#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "core/words.h"
#include "listing_card.h"
#include "ui/adaptive_stack.h"
#include "ui/card.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/flow_grid.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/stat_card.h"
#include "ui/sub_tabs.h"
#include "ui/symbol_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace Zarvel {

namespace {
constexpr qsizetype titleLimit = 30;
// Weight of a keyword without a popularity figure, so that it still counts in the visibility.
constexpr double absentPopularity = 20;
// Makes a rank worth less the lower it is: rank 1 counts in full, rank 10 about a seventh, as 10
// to the power 0.85 is roughly 7.1.
constexpr double rankExponent = 0.85;
constexpr double unchangedBelow = 0.01;
constexpr qreal stackSpacing = 16;
constexpr qreal stackBreakpoint = 640;
constexpr qreal statMinimum = 170;
constexpr qreal statSpacing = 12;
constexpr int filterWidth = 200;
constexpr int columnSpacing = 14;
constexpr int rowSpacing = 8;
constexpr int symbolSize = 12;

// The position of a title is cast to Filter in buildTable(), so the order here must follow that
// enum.
const char *const filterTitles[] = {QT_TRID_NOOP("Değişenler"), QT_TRID_NOOP("Tümü")};

// The blanks between the fields keep the last word of one from running into the first word of the
// next. As the result is a set, a word repeated across fields counts once.
QSet<QString> normalizedWords(const Simulator::Listing &listing)
{
    QSet<QString> words;
    for (const QString &token :
         Words::split(listing.title + u' ' + listing.subtitle + u' ' + listing.keywords, Words::storeIndex()))
        words.insert(Simulator::normalized(token));
    return words;
}

QLabel *cell(const QString &text, const QString &name, Qt::Alignment alignment)
{
    QLabel *label = DS::plainLabel(name, text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// White space off both ends, but never a line break.
QString trimBlanks(const QString &text)
{
    // Each end is trimmed until a character that is no blank, or a line break, stops it. Blanks on
    // the inner side of a line break therefore stay, and a text of line breaks alone comes back
    // unchanged.
    qsizetype start = 0, end = text.size();
    while (start < end && text[start].isSpace() && !isLineBreak(text[start]))
        ++start;
    while (end > start && text[end - 1].isSpace() && !isLineBreak(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

void clear(QLayout *layout)
{
    clearLayout(layout);
}
} // namespace

SimulatorTab::SimulatorTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    page->addSection(buildHeader());

    auto *cards = new QWidget;
    auto *stack = new AdaptiveStack(stackSpacing, stackBreakpoint, cards);
    m_oldCard = new ListingCard(tx("Şimdiki metin"),
                                tx("App Store'daki hâli. Kelime alanını App Store Connect'ten kopyala."),
                                QStringLiteral("old"));
    m_newCard = new ListingCard(tx("Yeni metin"), tx("Denemek istediğin hâli"), QStringLiteral("new"));
    stack->addWidget(m_oldCard);
    stack->addWidget(m_newCard);
    page->addSection(cards);
    // Each card reports only its own text; the other half of the pair is passed on as it stands.
    connect(m_oldCard, &ListingCard::edited, this,
            [this](const Simulator::Listing &listing) { setListings(listing, m_new); });
    connect(m_newCard, &ListingCard::edited, this,
            [this](const Simulator::Listing &listing) { setListings(m_old, listing); });

    m_stats = new QWidget;
    m_stats->setObjectName(QStringLiteral("statsBox"));
    // The grid becomes the layout of m_stats, and refreshStats() reaches it through layout().
    new FlowGrid(statMinimum, statSpacing, m_stats);
    page->addSection(m_stats);

    m_empty =
        new EmptyCard(QStringLiteral("text.magnifyingglass"), tx("Kelime yok"),
                      tx("Simülatör takip ettiğin kelimeleri kullanır. Önce bu ülkede kelime takip et."));
    m_empty->setObjectName(QStringLiteral("emptyCard"));
    page->addSection(m_empty);
    page->addSection(buildTable());
    layout->addWidget(page);

    connect(&m_store, &Store::changed, this, &SimulatorTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &SimulatorTab::loadState);
    // Gives the cards and the table a first state from two empty listings. Nothing is saved by
    // this, since refresh() doesn't write.
    refresh();
}

QWidget *SimulatorTab::buildHeader()
{
    auto *header = new PageHeader(tx("Ne olur?"), tx("Yeni metni yayımlamadan önce dene. Takip ettiğin her "
                                                     "kelime için yaklaşık sıra tahmini görürsün."));
    m_reset = new QPushButton(tx("Yeni metni sıfırla"));
    m_reset->setObjectName(QStringLiteral("resetButton"));
    Icons::apply(m_reset, QStringLiteral("arrow.uturn.backward"), DS::primary());
    // Copies the current text over the new one; the current text itself stays.
    connect(m_reset, &QPushButton::clicked, this, [this] { setListings(m_old, m_old); });
    header->addTrailing(m_reset);
    return header;
}

QWidget *SimulatorTab::buildTable()
{
    QStringList filters;
    // The tabs hold the untranslated titles and translate them only for display, so indexOf()
    // below works in any language.
    for (const char *title : filterTitles)
        filters.append(QString::fromUtf8(title));
    m_filterTabs = new SubTabs(filters, [](const QString &item) { return tx(item.toUtf8().constData()); });
    m_filterTabs->setObjectName(QStringLiteral("filterTabs"));
    m_filterTabs->setCompactWidth(filterWidth);
    // Selected before the signal is connected, so that no refresh() can run while the label and
    // the grid it needs are still to be built.
    m_filterTabs->setSelection(filters.first());
    connect(m_filterTabs, &SubTabs::selectionChanged, this, [this, filters](const QString &item) {
        m_filter = Filter(filters.indexOf(item));
        refresh();
    });

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_noChange = new QLabel(tx("Yeni metin, takip ettiğin kelimelerde bir şey değiştirmiyor."));
    m_noChange->setObjectName(QStringLiteral("noChangeLabel"));
    m_noChange->setWordWrap(true);
    DS::setForeground(m_noChange, DS::secondary());
    column->addWidget(m_noChange);
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("rowsGrid"));
    auto *grid = new QGridLayout(m_grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(columnSpacing);
    grid->setVerticalSpacing(rowSpacing);
    column->addWidget(m_grid);
    m_tableCard = new Card(tx("Kelime bazında tahmin"), QString(), m_filterTabs, content);
    m_tableCard->setObjectName(QStringLiteral("tableCard"));
    return m_tableCard;
}

void SimulatorTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadState();
}

void SimulatorTab::loadState()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // An app that is already loaded is left alone, so showing the tab again doesn't replace the
    // text being edited. With no app selected the last pair stays in view.
    if (!app || m_loadedFor == app->id)
        return;
    // Must come before setListings(), which saves under this id; otherwise the new app's text
    // would be stored for the previous app.
    m_loadedFor = app->id;
    if (const auto saved = Simulator::load(m_store.preferences(), app->id)) {
        setListings(saved->first, saved->second);
        return;
    }
    // With nothing saved, both sides start equal, so the reset button is off until one of them is
    // edited.
    const Simulator::Listing listing = derived(app->name);
    setListings(listing, listing);
}

// The arguments may refer to m_old and m_new themselves, as in the reset and edit handlers. That
// works because m_old is assigned first and no caller passes the old m_old as the edited text
// while changing m_old.
void SimulatorTab::setListings(const Simulator::Listing &old, const Simulator::Listing &edited)
{
    m_old = old;
    m_new = edited;
    if (m_loadedFor)
        Simulator::save(m_store.preferences(), *m_loadedFor, m_old, m_new);
    refresh();
}

void SimulatorTab::refresh()
{
    m_oldCard->show(m_old, std::nullopt);
    // The new card also gets the current text to compare with; the old card has nothing to compare
    // with.
    m_newCard->show(m_new, m_old);
    m_reset->setEnabled(m_new != m_old);
    const QList<Simulator::Row> rows = Simulator::run(m_store.visibleKeywords(), m_old, m_new);
    refreshStats(rows);
    refreshRows(rows);
}

// Counts over all rows, whatever the table's filter is, so the figures don't move when the filter
// changes.
void SimulatorTab::refreshStats(const QList<Simulator::Row> &rows)
{
    qsizetype rising = 0, falling = 0, leaving = 0;
    for (const Simulator::Row &row : rows) {
        rising += isRising(row);
        falling += isFalling(row);
        // Leaving words are a subset of the falling ones: they have a rank now and no estimate.
        // They are counted in both numbers.
        leaving += isFalling(row) && !row.estRank;
    }
    const double change = visibilityChange(rows);
    // The four cards are made anew on each refresh, so the old ones have to go first.
    clear(m_stats->layout());
    auto add = [this](StatCard *card, const QString &name) {
        card->setObjectName(name);
        m_stats->layout()->addWidget(card);
    };
    add(new StatCard(QStringLiteral("arrow.up.right"), tx("Yükselen kelime"), QString::number(rising), {},
                     DS::up()),
        QStringLiteral("risingCard"));
    add(new StatCard(QStringLiteral("arrow.down.right"), tx("Düşen kelime"), QString::number(falling),
                     leaving > 0 ? fill(tx("İlk 200'den çıkabilecek: %lld"), qint64(leaving)) : QString(),
                     DS::down()),
        QStringLiteral("fallingCard"));
    add(new StatCard(QStringLiteral("eye"), tx("Görünürlük"), percentText(change), tx("popülerlik × sıra"),
                     change < 0 ? DS::down() : DS::up()),
        QStringLiteral("visibilityCard"));
    add(new StatCard(QStringLiteral("exclamationmark.triangle"), tx("Boşa giden"),
                     QString::number(Simulator::wasted(m_new).size()), tx("Kelime alanındaki tekrarlar"),
                     DS::caution()),
        QStringLiteral("wastedCard"));
}

void SimulatorTab::refreshRows(const QList<Simulator::Row> &rows)
{
    // Tells "no keywords at all", which swaps the table for the empty card, from "none passes the
    // filter", which keeps the table card with its filter tabs and shows the note inside.
    const bool none = m_store.visibleKeywords().isEmpty();
    m_empty->setVisible(none);
    m_tableCard->setVisible(!none);

    QList<Simulator::Row> shown;
    for (const Simulator::Row &row : rows) {
        if (isShown(row, m_filter))
            shown.append(row);
    }
    m_tableCard->setSubtitle(fill(tx("Kelime: %lld"), qint64(shown.size())));
    m_noChange->setVisible(shown.isEmpty());
    m_grid->setVisible(!shown.isEmpty());

    auto *grid = static_cast<QGridLayout *>(m_grid->layout());
    // Header and divider are cleared along with the rows and built again below, in grid rows 0 and
    // 1; keywords start at row 2.
    clear(grid);
    QFont caption = DS::font(DS::TextStyle::Caption);
    caption.setWeight(QFont::DemiBold);
    const QList<std::pair<const char *, Qt::Alignment>> headers{
        {QT_TRID_NOOP("Kelime"), Qt::AlignLeading},  {QT_TRID_NOOP("Pop."), Qt::AlignTrailing},
        {QT_TRID_NOOP("Şimdi"), Qt::AlignTrailing},  {"", Qt::AlignCenter},
        {QT_TRID_NOOP("Tahmin"), Qt::AlignTrailing}, {QT_TRID_NOOP("Neden"), Qt::AlignLeading},
    };
    for (int column = 0; column < headers.size(); ++column) {
        const char *key = headers[column].first;
        // The trend symbol's column has no title, and its empty key is not sent through the
        // translation.
        QLabel *header =
            cell(*key ? tx(key) : QString(), QStringLiteral("headerLabel"), headers[column].second);
        header->setFont(caption);
        DS::setForeground(header, DS::secondary());
        grid->addWidget(header, 0, column);
    }
    auto *divider = new Divider;
    divider->setObjectName(QStringLiteral("dividerLine"));
    grid->addWidget(divider, 1, 0, 1, int(headers.size()));

    const QFont digits = DS::monospacedDigits(DS::font(DS::TextStyle::Body));
    int line = 2;
    for (const Simulator::Row &row : std::as_const(shown)) {
        // One colour for both the symbol and the estimate. An unchanged row uses the primary
        // colour for its estimate, but its symbol is toned down to the secondary one.
        const QColor tint = isRising(row) ? DS::up() : isFalling(row) ? DS::down() : DS::primary();
        grid->addWidget(cell(row.keyword.term, QStringLiteral("termLabel"), Qt::AlignLeading), line, 0);
        QLabel *popularity =
            cell(row.keyword.popularity ? QString::number(*row.keyword.popularity) : QStringLiteral("-"),
                 QStringLiteral("popularityLabel"), Qt::AlignTrailing);
        popularity->setFont(digits);
        DS::setForeground(popularity, DS::secondary());
        grid->addWidget(popularity, line, 1);
        QLabel *now =
            cell(Ranks::text(row.keyword.currentRank()), QStringLiteral("nowLabel"), Qt::AlignTrailing);
        now->setFont(digits);
        grid->addWidget(now, line, 2);
        auto *symbol = new SymbolLabel(isRising(row)    ? QStringLiteral("arrow.up")
                                       : isFalling(row) ? QStringLiteral("arrow.down")
                                                        : QStringLiteral("equal"),
                                       symbolSize);
        symbol->setObjectName(QStringLiteral("trendSymbol"));
        DS::setForeground(symbol, isRising(row) || isFalling(row) ? tint : DS::secondary());
        grid->addWidget(symbol, line, 3, Qt::AlignCenter);
        QLabel *estimate =
            cell(Ranks::text(row.estRank, u"~#"), QStringLiteral("estimateLabel"), Qt::AlignTrailing);
        QFont bold = digits;
        bold.setWeight(QFont::DemiBold);
        estimate->setFont(bold);
        DS::setForeground(estimate, tint);
        grid->addWidget(estimate, line, 4);
        // One line, elided: a long reason must not widen the table past the page.
        auto *reason = new ClampedLabel(row.reason, 1);
        reason->setObjectName(QStringLiteral("reasonLabel"));
        reason->setFont(DS::font(DS::TextStyle::Caption));
        DS::setForeground(reason, DS::secondary());
        // Keeps the whole reason readable when the label cuts it short.
        reason->setToolTip(row.reason);
        grid->addWidget(reason, line, 5, Qt::AlignVCenter);
        ++line;
    }
    // The reason column takes the width left over, so the number columns stay narrow.
    grid->setColumnStretch(5, 1);
}

// Splits a long app name into title and subtitle as a starting text. "Foto Düzenleyici: Kolaj,
// Filtre - Efekt" has 39 characters, so it becomes the title "Foto Düzenleyici" and the subtitle
// "Kolaj, Filtre Efekt". Names of up to 30 characters stay whole, and the keyword field is left
// empty for the user.
Simulator::Listing SimulatorTab::derived(const QString &name)
{
    if (Graphemes::count(name) <= titleLimit)
        return {name, {}, {}};
    static const QRegularExpression separators(QStringLiteral("[-\u2013:|]"));
    QStringList pieces;
    for (const QString &piece : name.split(separators)) {
        const QString trimmed = trimBlanks(piece);
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    // A long name made up only of separators and blanks leaves no piece, and first() needs at
    // least one.
    if (pieces.isEmpty())
        return {name, {}, {}};
    return {pieces.first(), pieces.mid(1).join(u' '), {}};
}

// A lower number is a better rank: 12 to 8 rises, and so does a keyword without a rank that gets
// an estimate. Equal ranks, or none on either side, count neither as rising nor as falling.
bool SimulatorTab::isRising(const Simulator::Row &row)
{
    const std::optional<qint64> cur = row.keyword.currentRank();
    return row.estRank && (!cur || *row.estRank < *cur);
}

// The mirror of isRising(): a keyword that has a rank and gets no estimate counts as falling.
bool SimulatorTab::isFalling(const Simulator::Row &row)
{
    const std::optional<qint64> cur = row.keyword.currentRank();
    return cur && (!row.estRank || *row.estRank > *cur);
}

// Sums weight / rank^0.85 before and after, and gives the difference in percent. A single keyword
// going from rank 10 to 5 gains a factor of 2^0.85, about 1.8, so the result is roughly 80,
// whatever its popularity. A missing rank adds nothing to its side.
double SimulatorTab::visibilityChange(const QList<Simulator::Row> &rows)
{
    double before = 0, after = 0;
    for (const Simulator::Row &row : rows) {
        const double weight = row.keyword.popularity ? double(*row.keyword.popularity) : absentPopularity;
        if (const std::optional<qint64> cur = row.keyword.currentRank())
            before += weight / std::pow(double(*cur), rankExponent);
        if (row.estRank)
            after += weight / std::pow(double(*row.estRank), rankExponent);
    }
    // Without any rank before there is nothing to divide by, so a gain from zero is given as 100
    // and no change as 0.
    if (before > 0)
        return (after - before) / before * 100;
    return after > 0 ? 100 : 0;
}

// The minus sign comes from the number itself, so only the plus is added: 12.5 gives "+13%" and
// -12.5 gives "-13%". Zero reads "+0%", while -0.4 rounds to a plain "0%".
QString SimulatorTab::percentText(double change)
{
    return (change < 0 ? QString() : QStringLiteral("+")) + QString::number(qint64(std::round(change))) +
           u'%';
}

bool SimulatorTab::isShown(const Simulator::Row &row, Filter filter)
{
    if (filter == Filter::all)
        return true;
    // A row also counts as changed when its match score moves by more than 0.01 though its rank
    // stays the same. The rank comparison treats having a rank and having none as different.
    return std::abs(row.newMatch.score - row.oldMatch.score) > unchangedBelow ||
           row.estRank != row.keyword.currentRank();
}

// Compares normalized words from all three fields together, so a word that only moved from the
// title to the keywords is not reported as removed.
QStringList SimulatorTab::removedWords(const Simulator::Listing &other, const Simulator::Listing &own)
{
    const QSet<QString> mine = normalizedWords(own);
    QStringList removed;
    for (const QString &word : normalizedWords(other)) {
        if (!mine.contains(word))
            removed.append(word);
    }
    // A QSet has no fixed order; sorting gives the same list each time.
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace Zarvel
