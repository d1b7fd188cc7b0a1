/*
 * Gathers keyword suggestions from two independent sources, a scan based on a seed word and the
 * words of app reviews, and shows them as chips that can add a term to tracking. Each source puts
 * its result in a member through a signal, and refresh() redraws buttons, spinners and chips from
 * those members. Whether a chip is tracked, pending or addable is worked out at each redraw from
 * the store and m_pending. add() keeps its terms in m_pending while the asynchronous hand-over to
 * m_onboarding lasts.
 */
#include "discover_tab.h"

#include "services/onboarding.h"

#include "core/l10n.h"
#include "core/store.h"
#include "core/trim.h"
#include "research/keyword_chip.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr qreal chipSpacing = 6;

QLabel *secondaryLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    DS::setForeground(label, DS::secondary());
    return label;
}
} // namespace

DiscoverTab::DiscoverTab(Store &store, Net net, Onboarding &onboarding, QWidget *parent)
    : QWidget(parent), m_store(store), m_onboarding(onboarding),
      m_longTailScan(new LongTailScan(store, net, this)), m_reviewLoad(new ReviewWordsLoad(store, net, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    page->addSection(new PageHeader(
        tx("Keşfet"), tx("Apple'ın arama önerilerinden ve kullanıcı yorumlarından yeni kelime bul.")));

    auto *longTail = new QWidget;
    auto *longTailColumn = new QVBoxLayout(longTail);
    longTailColumn->setContentsMargins(0, 0, 0, 0);
    auto *entryRow = new QHBoxLayout;
    m_seed = new QLineEdit;
    m_seed->setObjectName(QStringLiteral("seedInput"));
    m_seed->setPlaceholderText(tx("Kök kelime (ör. focus)"));
    m_seed->setAccessibleName(m_seed->placeholderText());
    // Return calls run() even while a scan is going and the button is disabled; the scan then
    // starts over with the new seed.
    connect(m_seed, &QLineEdit::returnPressed, this, &DiscoverTab::run);
    connect(m_seed, &QLineEdit::textChanged, this, &DiscoverTab::refresh);
    entryRow->addWidget(m_seed, 1);
    m_scanButton = new QPushButton(tx("Tara"));
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setDefault(true);
    connect(m_scanButton, &QPushButton::clicked, this, &DiscoverTab::run);
    entryRow->addWidget(m_scanButton);
    m_scanSpinner = new Spinner;
    entryRow->addWidget(m_scanSpinner);
    m_progressLabel = secondaryLabel();
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // The counter shares the entry row with the field, so it stays on one line.
    m_progressLabel->setWordWrap(false);
    entryRow->addWidget(m_progressLabel);
    longTailColumn->addLayout(entryRow);
    m_scanFailure = new FailureLine;
    longTailColumn->addWidget(m_scanFailure);
    m_countRow = new QWidget;
    auto *countRow = new QHBoxLayout(m_countRow);
    countRow->setContentsMargins(0, 0, 0, 0);
    m_countLabel = secondaryLabel();
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    countRow->addWidget(m_countLabel, 1);
    auto *addAll = new QPushButton(tx("Hepsini ekle"));
    addAll->setObjectName(QStringLiteral("addAllButton"));
    connect(addAll, &QPushButton::clicked, this, &DiscoverTab::addAll);
    countRow->addWidget(addAll);
    longTailColumn->addWidget(m_countRow);
    m_longTailChips = new QWidget;
    m_longTailChips->setObjectName(QStringLiteral("longTailChips"));
    new FlowLayout(chipSpacing, m_longTailChips);
    longTailColumn->addWidget(m_longTailChips);
    page->addSection(new Card(tx("Uzun kuyruk"),
                              tx("Kök kelimenin sonuna a-z harflerini ekleyip Apple'ın önerilerini toplar."),
                              nullptr, longTail));

    auto *reviews = new QWidget;
    auto *reviewColumn = new QVBoxLayout(reviews);
    reviewColumn->setContentsMargins(0, 0, 0, 0);
    m_reviewSpinner = new Spinner;
    reviewColumn->addWidget(m_reviewSpinner);
    m_reviewFailure = new FailureLine;
    reviewColumn->addWidget(m_reviewFailure);
    m_reviewHint = secondaryLabel(tx("Yorumları tara düğmesine bas."));
    reviewColumn->addWidget(m_reviewHint);
    m_reviewChips = new QWidget;
    m_reviewChips->setObjectName(QStringLiteral("reviewChips"));
    new FlowLayout(chipSpacing, m_reviewChips);
    reviewColumn->addWidget(m_reviewChips);
    m_reviewButton = new QPushButton(tx("Yorumları tara"));
    m_reviewButton->setObjectName(QStringLiteral("reviewButton"));
    Icons::apply(m_reviewButton, QStringLiteral("text.bubble"), DS::primary());
    connect(m_reviewButton, &QPushButton::clicked, this, &DiscoverTab::loadReviews);
    page->addSection(new Card(tx("Yorumlardan kelime"),
                              tx("Senin ve rakiplerinin yorumlarında en sık geçen ifadeler."), m_reviewButton,
                              reviews));

    // Index 3 of 26 becomes "3/26". It is kept in a member because refresh() sets the label again
    // after unrelated events too.
    connect(m_longTailScan, &LongTailScan::searching, this, [this](qsizetype index, qsizetype total) {
        m_progress = QString::number(index) + u'/' + QString::number(total);
        refresh();
    });
    // Stores the terms without redrawing; the chips appear at the next refresh(), such as the one
    // finished triggers.
    connect(m_longTailScan, &LongTailScan::found, this,
            [this](const QStringList &terms) { m_longTail = terms; });
    connect(m_longTailScan, &LongTailScan::finished, this, &DiscoverTab::refresh);
    connect(m_longTailScan, &LongTailScan::failed, this, [this](const QString &message) {
        m_scanFailure->setMessage(message);
        refresh();
    });
    connect(m_reviewLoad, &ReviewWordsLoad::counted, this,
            [this](const QList<WordCount> &words) { m_reviewWords = words; });
    connect(m_reviewLoad, &ReviewWordsLoad::finished, this, &DiscoverTab::refresh);
    connect(m_reviewLoad, &ReviewWordsLoad::failed, this, [this](const QString &message) {
        m_reviewFailure->setMessage(message);
        refresh();
    });
    // Chip states depend on the selected app and the country as well as on the keywords, so a
    // change in any of them redraws the chips.
    connect(&m_store, &Store::changed, this, &DiscoverTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &DiscoverTab::refresh);
    connect(&m_store, &Store::countryChanged, this, &DiscoverTab::refresh);
    refresh();
}

QSet<QString> DiscoverTab::tracked() const
{
    QSet<QString> terms;
    for (const TrackedKeyword &keyword : m_store.visibleKeywords())
        terms.insert(keyword.term);
    return terms;
}

// App 42, country us and term focus give 42|us|focus; with no app the first part is 0. App and
// country belong to the key so that a term pending for one app does not look pending for another.
QString DiscoverTab::pendingKey(const QString &term) const
{
    return QString::number(m_store.selectedAppId().value_or(0)) + u'|' + m_store.country() + u'|' + term;
}

void DiscoverTab::run()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app || m_seed->text().isEmpty())
        return;
    // The old suggestions go at once, so chips of the previous seed do not stay up during the new
    // scan.
    m_longTail.clear();
    m_scanFailure->setMessage({});
    // " Focus " is searched as "focus"; the field keeps what was typed.
    m_longTailScan->start(trimBlanks(m_seed->text().toLower(), Blanks::allSpaces), *app);
    refresh();
}

// Unlike run(), this keeps the old words. refresh() hides them during the load, and they come back
// if it fails.
void DiscoverTab::loadReviews()
{
    m_reviewFailure->setMessage({});
    m_reviewLoad->start();
    refresh();
}

// Takes the terms by value because the coroutine can outlive the caller's list. The keys are built
// once, before the wait, so those removed afterwards are those inserted, even if the app or
// country changes meanwhile.
QCoro::Task<> DiscoverTab::add(QStringList terms)
{
    QStringList keys;
    for (const QString &term : terms) {
        // A term already on its way is not handed over twice.
        if (m_pending.contains(pendingKey(term)))
            continue;
        keys.append(pendingKey(term));
    }
    // Leaves before m_pending is touched, so a call with no app or nothing new marks no term as
    // pending.
    if (keys.isEmpty() || !m_store.selectedApp())
        co_return;
    QStringList fresh;
    for (const QString &key : std::as_const(keys)) {
        m_pending.insert(key);
        // The term is everything after the second bar, even if it contains one: 42|us|a|b yields
        // a|b.
        fresh.append(key.section(u'|', 2));
    }
    // Redrawing before the wait turns the chips pending at once, and a pending chip has no click
    // handler.
    refresh();
    // The tab may be destroyed during the wait. This guard lives in the coroutine frame, so it can
    // still be read when this is no longer valid.
    QPointer<DiscoverTab> self(this);
    co_await m_onboarding.addKeywords(fresh.join(u','));
    if (!self)
        co_return;
    // The marks go before the redraw, so a term that did not reach the store becomes addable
    // again.
    for (const QString &key : std::as_const(keys))
        m_pending.remove(key);
    refresh();
}

// Filters out tracked terms here; add() drops the pending ones and returns early if nothing is
// left.
void DiscoverTab::addAll()
{
    const QSet<QString> known = tracked();
    QStringList terms;
    for (const QString &term : std::as_const(m_longTail)) {
        if (!known.contains(term))
            terms.append(term);
    }
    add(terms);
}

// Rebuilds one chip area. Tracked wins over pending, so a term already in the store shows as
// tracked even before add() resumes and removes its mark.
void DiscoverTab::fillChips(QWidget *holder, const QList<WordCount> &items, bool counted)
{
    QLayout *flow = holder->layout();
    clearLayout(flow);
    const QSet<QString> known = tracked();
    for (const WordCount &item : items) {
        const KeywordChip::State state = known.contains(item.term) ? KeywordChip::State::tracked
                                         : m_pending.contains(pendingKey(item.term))
                                             ? KeywordChip::State::pending
                                             : KeywordChip::State::add;
        auto *chip =
            new KeywordChip(item.term, counted ? std::optional<qint64>(item.count) : std::nullopt, state);
        // Just the addable chips get a handler. It copies the term because item belongs to a list
        // that may be gone by the time of the click.
        if (state == KeywordChip::State::add)
            connect(chip, &QPushButton::clicked, this, [this, term = item.term] { add({term}); });
        flow->addWidget(chip);
    }
    holder->setVisible(!items.isEmpty());
}

// Derives the view from current state, so callers change the members first and call this last.
void DiscoverTab::refresh()
{
    const bool busy = running();
    m_scanButton->setEnabled(!busy && !m_seed->text().isEmpty());
    m_scanSpinner->setVisible(busy);
    m_progressLabel->setVisible(busy);
    m_progressLabel->setText(m_progress);
    m_countRow->setVisible(!m_longTail.isEmpty());
    m_countLabel->setText(fill(tx("Öneri: %lld"), qint64(m_longTail.size())));
    QList<WordCount> longTail;
    // fillChips() takes words with counts; the 0 is a filler that the false argument keeps off the
    // chip.
    for (const QString &term : std::as_const(m_longTail))
        longTail.append({term, 0});
    fillChips(m_longTailChips, longTail, false);

    const bool loading = loadingReviews();
    m_reviewButton->setEnabled(!loading);
    m_reviewSpinner->setVisible(loading);
    // The hint also returns after a load that leaves no words.
    m_reviewHint->setVisible(!loading && m_reviewWords.isEmpty());
    // During a load the empty list clears and hides the chips, while m_reviewWords keeps its
    // contents.
    fillChips(m_reviewChips, loading ? QList<WordCount>{} : m_reviewWords, true);
}

} // namespace Zarvel
