/*
 * Condenses the store's visible keywords into the figures on four cards. refresh() runs once at
 * construction and again on each store change; it has numbers() work out all figures from the list
 * alone, then writes them to the cards. The cards are addressed by position, in the order average,
 * top ten, rising, falling. Resizing only shows or hides the last two, which go on being updated
 * while hidden.
 */
#include "keyword_summary.h"

#include "avg_spark.h"
#include "dot_gauge.h"
#include "summary_card.h"

#include "core/l10n.h"
#include "core/store.h"
#include "ui/ds.h"

#include <QHBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int stripHeight = 96;
constexpr int cardSpacing = 12;
// Below this a card's note and number no longer read well.
constexpr int cardMinimumWidth = 190;
constexpr int maxDots = 12;
constexpr qint64 topTenRank = 10;
constexpr qint64 topFiftyRank = 50;
} // namespace

KeywordSummary::KeywordSummary(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store), m_spark(new AvgSpark), m_gauge(new DotGauge)
{
    setObjectName(QStringLiteral("keywordSummary"));
    setFixedHeight(stripHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(cardSpacing);
    const QColor secondary = DS::secondary();
    m_cards = {new SummaryCard(tx("Ortalama sıra"), secondary, m_spark),
               new SummaryCard(tx("İlk 10"), secondary, m_gauge), new SummaryCard(tx("Yükselen"), DS::up()),
               new SummaryCard(tx("Düşen"), DS::down())};
    // Matches m_cards position by position; a further card needs a name here too, or the loop
    // reads past the end of the array.
    const char *names[] = {"averageCard", "topTenCard", "risingCard", "fallingCard"};
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->setObjectName(QString::fromLatin1(names[i]));
        row->addWidget(m_cards[i], 1);
    }
    connect(&m_store, &Store::changed, this, &KeywordSummary::refresh);
    refresh();
}

// Ranks 3, 12 and 60 plus one unranked keyword give 4 keywords, 3 ranked, an average of 75 / 3 =
// 25, one in the top ten, two in the top fifty, and 4 dots with 1 filled.
KeywordSummary::Numbers KeywordSummary::numbers(const QList<TrackedKeyword> &keywords)
{
    Numbers n;
    n.keywords = keywords.size();
    for (const TrackedKeyword &k : keywords) {
        if (const std::optional<qint64> rank = k.currentRank())
            n.ranked.append(*rank);
        // A change of 0 and a missing change both count as neither rising nor falling.
        if (const std::optional<qint64> change = k.change()) {
            if (*change >= 1)
                n.rising.append(k);
            else if (*change <= -1)
                n.falling.append(k);
        }
    }
    // Without a ranked keyword the average stays unset, which also avoids dividing by zero. The
    // division drops the fraction, so ranks 3 and 4 average to 3.
    if (!n.ranked.isEmpty()) {
        qint64 sum = 0;
        for (qint64 rank : std::as_const(n.ranked))
            sum += rank;
        n.average = sum / n.ranked.size();
    }
    n.topTen = std::count_if(n.ranked.cbegin(), n.ranked.cend(), [](qint64 r) { return r <= topTenRank; });
    n.topFifty =
        std::count_if(n.ranked.cbegin(), n.ranked.cend(), [](qint64 r) { return r <= topFiftyRank; });
    // Only keywords with a change were put in these two lists, so the comparisons may dereference
    // it.
    std::stable_sort(n.rising.begin(), n.rising.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return *a.change() > *b.change();
    });
    // Falling changes are negative, so ascending order puts the biggest drop first: -7 comes
    // before -2.
    std::stable_sort(
        n.falling.begin(), n.falling.end(),
        [](const TrackedKeyword &a, const TrackedKeyword &b) { return *a.change() < *b.change(); });
    // A dot stands for one keyword, not for a share. With 30 keywords, 15 of them in the top ten,
    // both counts are capped at 12 and the gauge is full.
    n.dots = int(std::min<qsizetype>(keywords.size(), maxDots));
    n.filledDots = int(std::min<qsizetype>(n.topTen, n.dots));
    return n;
}

// Four cards and the three gaps between them need 4 * 190 + 3 * 12 = 796 pixels. The gap is the
// layout's own spacing, so the two stay in step.
bool KeywordSummary::fitsFour(int width)
{
    return width >= 4 * cardMinimumWidth + 3 * cardSpacing;
}

void KeywordSummary::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool four = fitsFour(width());
    m_cards[2]->setVisible(four);
    m_cards[3]->setVisible(four);
}

void KeywordSummary::refresh()
{
    const QList<TrackedKeyword> keywords = m_store.visibleKeywords();
    const Numbers n = numbers(keywords);
    m_cards[0]->setValue(n.average ? u'#' + QString::number(*n.average) : QStringLiteral("-"));
    m_cards[0]->setNote(fill(tx("İlk 200'de: %lld/%lld"), n.ranked.size(), n.keywords));
    m_spark->setKeywords(keywords);
    m_cards[1]->setValue(QString::number(n.topTen));
    m_cards[1]->setNote(fill(tx("İlk 50: %lld"), n.topFifty));
    m_gauge->setDots(n.dots, n.filledDots);
    m_cards[2]->setValue(QString::number(n.rising.size()));
    // first() is reached only for a list with entries, and numbers() has already put the biggest
    // move there.
    m_cards[2]->setNote(n.rising.isEmpty()
                            ? tx("Bugün yükselen yok")
                            : fill(tx("%@ ▲%lld"), n.rising.first().term, *n.rising.first().change()));
    m_cards[3]->setValue(QString::number(n.falling.size()));
    // The arrow carries the direction, so the sign is turned: a change of -4 reads ▼4.
    m_cards[3]->setNote(n.falling.isEmpty()
                            ? tx("Bugün düşen yok")
                            : fill(tx("%@ ▼%lld"), n.falling.first().term, -*n.falling.first().change()));
}

} // namespace Zarvel
