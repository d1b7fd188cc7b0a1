#pragma once

#include "core/model.h"

#include <QWidget>

#include <optional>

namespace Zarvel {

class AvgSpark;
class DotGauge;
class Store;
class SummaryCard;

// Four cards over the keyword table: average rank with its daily line, the top-ten count with a
// dot gauge, and how many rose and fell. Only the first two when the page is narrow.
class KeywordSummary : public QWidget
{
    Q_OBJECT

public:
    // What the cards say about a list of keywords.
    struct Numbers
    {
        QList<qint64> ranked;
        qsizetype keywords = 0;
        std::optional<qint64> average;
        qsizetype topTen = 0;
        qsizetype topFifty = 0;
        // Biggest move first; equal moves keep the list's order.
        QList<TrackedKeyword> rising;
        QList<TrackedKeyword> falling;
        // Circles of the gauge, and how many of them are filled.
        int dots = 0;
        int filledDots = 0;
    };

    explicit KeywordSummary(Store &store, QWidget *parent = nullptr);

    static Numbers numbers(const QList<TrackedKeyword> &keywords);
    QList<SummaryCard *> cards() const { return m_cards; }
    // Whether all four cards fit a width, rather than the first two.
    static bool fitsFour(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    Store &m_store;
    AvgSpark *m_spark;
    DotGauge *m_gauge;
    QList<SummaryCard *> m_cards;
};

} // namespace Zarvel
