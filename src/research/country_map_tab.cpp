/*
 * Turns one search term into a grid of country tiles, ordered and tinted by score. scan() clears
 * the old rows and starts m_scan; each row it reports goes through scanned(), which stores it,
 * rebuilds the tiles and refreshes the controls. Two kinds of update are kept apart: fillTiles()
 * rebuilds the grid when the rows or the store change, while refresh() and markTracked() adjust
 * existing widgets and also run on each edit of the term field. A tile's track button adds the
 * field's current term for that country through m_onboarding.
 */
#include "country_map_tab.h"

#include "services/onboarding.h"

#include "core/countries.h"
#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/flow_grid.h"
#include "ui/hover_tip.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int termWidth = 280;
constexpr int menuWidth = 150;
constexpr int progressWidth = 140;
constexpr qreal tileMinimum = 170;
constexpr qreal tileSpacing = 10;
const QColor green(52, 199, 89);

// The score moves the alpha alone. Tiles and legend both take their colour from here, so the two
// cannot drift apart.
QColor tinted(qint64 score)
{
    QColor color = green;
    color.setAlphaF(float(CountryMapTab::tint(score)));
    return color;
}

// Plain text keeps Qt from reading markup in a caption. The label starts without a parent; the
// layout it joins gives it one.
QLabel *captionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(label, DS::secondary());
    return label;
}

// A small figure with its symbol and tooltip.
QWidget *figure(const QString &symbol, const QString &text, const QString &tooltip)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    auto *icon = new SymbolLabel(symbol, 11);
    DS::setForeground(icon, DS::secondary());
    row->addWidget(icon);
    row->addWidget(captionLabel(text));
    tip(box, tooltip);
    return box;
}

// A rounded rectangle filled with a colour.
class Swatch : public QWidget
{
public:
    Swatch(const QColor &fill, qreal radius, QWidget *parent = nullptr)
        : QWidget(parent), m_fill(fill), m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(m_fill);
        QColor border = DS::primary();
        border.setAlphaF(0.06f);
        // A radius above 5 gets the faint outline: tiles, at 10, have it and legend swatches, at
        // 3, do not.
        painter.setPen(m_radius > 5 ? QPen(border, 1) : Qt::NoPen);
        // Half a pixel comes off each side because the 1-pixel outline is centred on the path and
        // would otherwise be clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_fill;
    qreal m_radius;
};
} // namespace

QList<CountryMapTab::Row> CountryMapTab::sorted(const QList<Row> &rows)
{
    QList<Row> copy = rows;
    // A copy is sorted, so m_rows stays in arrival order, which the stable sort relies on for
    // ties. Scores arriving as 40, 70, 40 come out as 70, the first 40, the second 40.
    std::stable_sort(copy.begin(), copy.end(),
                     [](const Row &a, const Row &b) { return a.score() > b.score(); });
    return copy;
}

// Linear: 0 gives 0.06, so the weakest tile still shows, 50 gives 0.31 and 100 gives 0.56. Nothing
// is clamped; the result fits the 0 to 1 of an alpha for scores from about -12 to 188.
double CountryMapTab::tint(qint64 score)
{
    return double(score) / 100 * 0.5 + 0.06;
}

CountryMapTab::CountryMapTab(Store &store, Net net, Onboarding &onboarding, QWidget *parent)
    : QWidget(parent), m_store(store), m_onboarding(onboarding), m_scan(new CountryScan(net, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    page->addSection(
        new PageHeader(tx("Ülke fırsat haritası"),
                       fill(tx("Kelimeyi %lld ülkede tarar. Popülerliği yüksek, zorluğu düşük ve ilk "
                               "10'da olmadığın ülkeler fırsattır."),
                            qint64(countries().size()))));

    auto *input = new QWidget;
    auto *inputRow = new QHBoxLayout(input);
    inputRow->setContentsMargins(0, 0, 0, 0);
    m_term = new QLineEdit;
    m_term->setObjectName(QStringLiteral("termInput"));
    m_term->setPlaceholderText(tx("Kelime"));
    m_term->setAccessibleName(m_term->placeholderText());
    m_term->setMaximumWidth(termWidth);
    connect(m_term, &QLineEdit::returnPressed, this, &CountryMapTab::scan);
    connect(m_term, &QLineEdit::textChanged, this, &CountryMapTab::refresh);
    // The tracked test reads the field as it is now, not the term that was scanned.
    connect(m_term, &QLineEdit::textChanged, this, &CountryMapTab::markTracked);
    inputRow->addWidget(m_term, 1);
    m_menuButton = new QPushButton(tx("Takip edilenler"));
    m_menuButton->setObjectName(QStringLiteral("trackedMenuButton"));
    m_menuButton->setFixedWidth(menuWidth);
    // The menu object stays for the button's life; fillMenu() just swaps its actions.
    m_menuButton->setMenu(new QMenu(m_menuButton));
    inputRow->addWidget(m_menuButton);
    m_scanButton = new QPushButton;
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setDefault(true);
    // One button starts and stops. refresh() picks its text by the same running() test, so label
    // and action agree.
    connect(m_scanButton, &QPushButton::clicked, this, [this] { running() ? stop() : scan(); });
    inputRow->addWidget(m_scanButton);
    m_progressBar = new QProgressBar;
    m_progressBar->setFixedWidth(progressWidth);
    m_progressBar->setTextVisible(false);
    // The maximum is the number of countries, so m_done serves as the value without scaling.
    m_progressBar->setRange(0, int(countries().size()));
    inputRow->addWidget(m_progressBar);
    m_progressLabel = captionLabel({});
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // The count ticks up during a scan: equal digits keep it from jittering.
    m_progressLabel->setFont(DS::monospacedDigits(m_progressLabel->font()));
    inputRow->addWidget(m_progressLabel);
    inputRow->addStretch(1);
    page->addSection(input);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    // The estimate assumes three countries a second, in whole-number division: 61 countries would
    // read 20 seconds.
    m_empty = new EmptyCard(QStringLiteral("globe.europe.africa"), tx("Kelime seçip tara"),
                            fill(tx("Tarama yaklaşık %lld saniye sürer."), qint64(countries().size() / 3)));
    page->addSection(m_empty);
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("tileGrid"));
    // The grid becomes m_grid's layout, which is where fillTiles() and markTracked() fetch it
    // from.
    new FlowGrid(tileMinimum, tileSpacing, m_grid);
    page->addSection(m_grid);

    m_legend = new QWidget;
    auto *legend = new QHBoxLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(6);
    legend->addWidget(captionLabel(tx("Fırsat puanı")));
    legend->addWidget(captionLabel(tx("Düşük")));
    // These sample scores give opacities of 0.06, 0.185, 0.31, 0.435 and 0.56.
    for (qint64 value : {0, 25, 50, 75, 100}) {
        auto *swatch = new Swatch(tinted(value), 3);
        swatch->setFixedSize(22, 12);
        legend->addWidget(swatch);
    }
    legend->addWidget(captionLabel(tx("Yüksek")));
    legend->addStretch(1);
    page->addSection(m_legend);

    // Rows are drawn as they arrive, so the end of a scan needs no tile rebuild, just the
    // controls.
    connect(m_scan, &CountryScan::scanned, this, &CountryMapTab::scanned);
    connect(m_scan, &CountryScan::finished, this, &CountryMapTab::refresh);
    // A failure leaves m_rows alone: tiles of countries already searched stay on the page.
    connect(m_scan, &CountryScan::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::changed, this, &CountryMapTab::refresh);
    connect(&m_store, &Store::changed, this, &CountryMapTab::fillTiles);
    connect(&m_store, &Store::changed, this, &CountryMapTab::fillMenu);
    // The connections cover later changes, so the first state is set here. There are no rows yet,
    // hence no fillTiles().
    fillMenu();
    refresh();
}

// Rebuilds the menu from the visible keywords, each term once. Choosing one just fills the field;
// textChanged then updates the button and the tiles, and the scan still waits for the user.
void CountryMapTab::fillMenu()
{
    QMenu *menu = m_menuButton->menu();
    menu->clear();
    QStringList terms;
    for (const TrackedKeyword &keyword : m_store.visibleKeywords()) {
        if (!terms.contains(keyword.term))
            terms.append(keyword.term);
    }
    // Code-point order, not the locale's.
    std::sort(terms.begin(), terms.end(), [](const QString &a, const QString &b) {
        return QStringView(a).compare(QStringView(b), Qt::CaseSensitive) < 0;
    });
    for (const QString &term : terms)
        menu->addAction(term, this, [this, term] { m_term->setText(term); });
}

void CountryMapTab::scan()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // Return during a scan starts nothing: Stop is the way out.
    if (!app || m_term->text().isEmpty() || running())
        return;
    // Rows and counter restart together, before any new row can arrive. refresh() comes after
    // start() because it reads running().
    m_rows.clear();
    m_done = 0;
    m_failure->setMessage({});
    m_scan->start(m_term->text(), *app);
    fillTiles();
    refresh();
}

bool CountryMapTab::running() const
{
    return m_scan->running();
}

// Rows already collected are kept, so their tiles survive a stop. With none, the empty card
// returns once running() is false.
void CountryMapTab::stop()
{
    m_scan->stop();
    refresh();
}

// The counter rises with each appended row, so it equals the number of tiles. The whole grid is
// rebuilt because a new row can belong anywhere in score order.
void CountryMapTab::scanned(const Row &row)
{
    m_rows.append(row);
    ++m_done;
    fillTiles();
    refresh();
}

// Looks through the full keyword list, not the visible one, because a tile's country may differ
// from the store's current one. The field is lower-cased and then compared exactly, so "Focus"
// matches a stored "focus". Without a selected app the answer is false.
bool CountryMapTab::isTracked(const QString &country) const
{
    const QString term = m_term->text().toLower();
    const std::optional<qint64> appId = m_store.selectedAppId();
    return std::any_of(m_store.data().keywords.cbegin(), m_store.data().keywords.cend(),
                       [&](const TrackedKeyword &k) {
                           return appId && k.appId == *appId && k.term == term && k.country == country;
                       });
}

// The country is taken by value so that the coroutine has its own copy: the tile that was clicked
// may be replaced before the wait ends.
QCoro::Task<> CountryMapTab::track(QString country)
{
    // The keyword is added in that country; the user's country stays as it was. Only the store is
    // touched after the wait: the page may have gone.
    const QString remembered = m_store.country();
    // Bound before the wait, because m_store is reached through this.
    Store &store = m_store;
    const QStringList places(country);
    co_await m_onboarding.addKeywords(m_term->text(), places);
    store.setCountry(remembered);
}

// Draws the grid anew from m_rows. It must end with markTracked(), since a fresh tile holds both
// the tracked label and the track button until one of them is hidden.
void CountryMapTab::fillTiles()
{
    QLayout *grid = m_grid->layout();
    clearLayout(grid);
    for (const Row &row : sorted(m_rows)) {
        auto *tile = new Swatch(tinted(row.score()), 10);
        tile->setObjectName(QStringLiteral("countryTile"));
        // markTracked() reads this property to learn the tile's country, and finds the two
        // children below by their object names, so a rename must be made in both places.
        tile->setProperty("country", row.country);
        auto *column = new QVBoxLayout(tile);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(6);
        auto *top = new QHBoxLayout;
        // One line: a long name ends in an ellipsis rather than being cut mid-letter.
        auto *name = new ClampedLabel(countryName(row.country), 1);
        name->setObjectName(QStringLiteral("countryName"));
        QFont font = DS::font(DS::TextStyle::Callout);
        font.setWeight(QFont::DemiBold);
        name->setFont(font);
        top->addWidget(name, 1);
        auto *score = new QLabel(fill(tx("%lld"), row.score()));
        score->setObjectName(QStringLiteral("scoreLabel"));
        score->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Headline)));
        top->addWidget(score);
        column->addLayout(top);
        auto *figures = new QHBoxLayout;
        figures->setSpacing(10);
        figures->addWidget(figure(QStringLiteral("number"), Ranks::text(row.rank), tx("Senin sıran")));
        figures->addWidget(
            figure(QStringLiteral("flame"), fill(tx("~%lld"), row.popularity), tx("Popülerlik (tahmin)")));
        figures->addWidget(
            figure(QStringLiteral("dumbbell"), fill(tx("%lld"), row.difficulty), tx("Zorluk")));
        figures->addStretch(1);
        column->addLayout(figures);
        // Both stand ready: which one shows follows the field as the user edits it.
        auto *tracked = captionLabel(tx("Takipte"));
        tracked->setObjectName(QStringLiteral("trackedLabel"));
        column->addWidget(tracked);
        auto *follow = new QPushButton(tx("Bu ülkede takip et"));
        follow->setObjectName(QStringLiteral("trackButton"));
        follow->setFlat(true);
        follow->setFont(DS::font(DS::TextStyle::Caption));
        follow->setCursor(Qt::PointingHandCursor);
        // The code is copied into the handler because row refers to the temporary sorted list,
        // which is gone after the loop.
        connect(follow, &QPushButton::clicked, this, [this, code = row.country] { track(code); });
        column->addWidget(follow, 0, Qt::AlignLeft);
        grid->addWidget(tile);
    }
    markTracked();
}

// Relies on each grid item being a tile built by fillTiles(), with both named children present. It
// switches visibility without rebuilding, so it can run on each keystroke.
void CountryMapTab::markTracked()
{
    const QLayout *grid = m_grid->layout();
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *tile = grid->itemAt(i)->widget();
        const bool tracked = isTracked(tile->property("country").toString());
        tile->findChild<QLabel *>(QStringLiteral("trackedLabel"))->setVisible(tracked);
        tile->findChild<QPushButton *>(QStringLiteral("trackButton"))->setVisible(!tracked);
    }
}

void CountryMapTab::refresh()
{
    m_scanButton->setText(running() ? tx("Durdur") : tx("Tara"));
    // The button stays enabled during a scan even if the field is emptied; otherwise that scan
    // could not be stopped.
    m_scanButton->setEnabled(running() || !m_term->text().isEmpty());
    m_progressBar->setVisible(running());
    m_progressBar->setValue(m_done);
    m_progressLabel->setVisible(running());
    m_progressLabel->setText(fill(tx("%lld/%lld"), qint64(m_done), qint64(countries().size())));
    // A running scan with no row yet does not count as idle: the card makes way for the grid and
    // legend at once. A scan that ends without rows brings it back.
    const bool idle = m_rows.isEmpty() && !running();
    m_empty->setVisible(idle);
    m_grid->setVisible(!idle);
    m_legend->setVisible(!idle);
}

} // namespace Zarvel
