#include "rank_history_chart.h"

#include "date_ticks.h"
#include "ds.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace Zarvel {

namespace {
constexpr qreal dayMs = 24.0 * 60 * 60 * 1000;
// Beyond each end of the time axis: half a day, or this share of the span when that is more.
constexpr qreal edgeShare = 0.02;
// Enough dates to read the time of any point; few enough that their labels never crowd a sheet.
constexpr qsizetype maxDateTicks = 7;
constexpr qint64 maxRankIntervals = 5;
constexpr qreal ruleWidth = 1;
constexpr qreal dashOn = 4;
constexpr qreal dashOff = 3;
// Between a rule and its label, a label and the plot, and two labels in a row.
constexpr qreal labelGap = 2;
constexpr qreal labelSpacing = 6;
// Rows of labels above the plot at the most.
constexpr int labelRows = 2;

// Where a rule's label stands: its left edge, and its row above the plot (0 the nearest).
struct Slot
{
    qreal left = 0;
    int row = 0;
};

struct RankScale
{
    qint64 top;
    qint64 bottom;
    qint64 step;
};

// A whole step of 1, 2 or 5 times a power of ten that gives at most about five intervals. The
// largest span asks for 2·10^18 at the most, so the powers never overflow.
qint64 rankStep(qint64 span)
{
    const qint64 least = span / maxRankIntervals + (span % maxRankIntervals != 0 ? 1 : 0);
    for (qint64 power = 1;; power *= 10) {
        for (qint64 factor : {1, 2, 5}) {
            if (least <= factor * power)
                return factor * power;
        }
    }
}

// Whole ranks from `low` to `high` with a tenth of the span (one at least) beyond both ends, never
// above rank 1; saturated rather than overflowed at the top of qint64.
RankScale rankScale(qint64 low, qint64 high)
{
    low = std::max<qint64>(low, 1);
    high = std::max(high, low);
    const qint64 margin = std::max<qint64>(1, (high - low) / 10);
    const qint64 top = std::max<qint64>(1, low - margin);
    const qint64 bottom = high > std::numeric_limits<qint64>::max() - margin
                              ? std::numeric_limits<qint64>::max()
                              : high + margin;
    return {top, bottom, rankStep(bottom - top)};
}

// Whether a label from `left`, `width` wide, comes too near one of a row's (left and right edges).
bool crowds(qreal left, qreal width, const QList<std::pair<qreal, qreal>> &row)
{
    return std::any_of(row.cbegin(), row.cend(), [left, width](const std::pair<qreal, qreal> &taken) {
        return left < taken.second + labelSpacing && taken.first < left + width + labelSpacing;
    });
}

// Where the labels of rules at `rules` (x positions), `widths` wide, stand between `left` and
// `right`: each starts at its rule, or ends at it where it would pass `right`. A label that would
// crowd a newer one (further right) goes a row up; one that finds no free row is left out, so that
// the newest releases stay readable.
QList<std::optional<Slot>> arrange(const QList<qreal> &rules, const QList<qreal> &widths, qreal left,
                                   qreal right)
{
    QList<std::optional<Slot>> slots(rules.size());
    // Newest first: the rightmost rule, and of rules at one place the one added last.
    QList<qsizetype> order(rules.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&rules](qsizetype a, qsizetype b) {
        return rules[a] > rules[b] || (rules[a] == rules[b] && a > b);
    });
    QList<QList<std::pair<qreal, qreal>>> rows(labelRows);
    for (qsizetype i : order) {
        qreal at = rules[i] + labelGap;
        if (at + widths[i] > right)
            at = rules[i] - labelGap - widths[i];
        at = std::max(at, left);
        for (int row = 0; row < labelRows; ++row) {
            if (crowds(at, widths[i], rows[row]))
                continue;
            slots[i] = Slot{at, row};
            rows[row].append({at, at + widths[i]});
            break;
        }
    }
    return slots;
}
} // namespace

RankHistoryChart::RankHistoryChart(const QString &dateName, const QString &rankName, const QString &ruleName,
                                   QWidget *parent)
    : QChartView(parent), m_dateName(dateName), m_rankName(rankName), m_ruleName(ruleName)
{
    setRenderHint(QPainter::Antialiasing);
    // Drawn on the surface it stands on, a card or a sheet.
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; }"));
    chart()->legend()->hide();
    chart()->setBackgroundVisible(false);
    connect(chart(), &QChart::plotAreaChanged, this, &RankHistoryChart::placeLabels);
}

void RankHistoryChart::reset(qreal first, qreal last, qint64 low, qint64 high)
{
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    qDeleteAll(m_labels);
    m_labels.clear();
    m_rules.clear();

    // Ticks on whole days, weeks or months: an evenly divided range would put them at odd hours
    // and give two of them the same day's label. The axis starts before the midnight of the first
    // day, so that day has its tick, and no dot or rule stands on an edge.
    m_dates = new QCategoryAxis;
    m_dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_dates->setTitleText(m_dateName);
    m_dates->setTitleVisible(false);
    const qreal start =
        qreal(QDateTime::fromMSecsSinceEpoch(qint64(first)).date().startOfDay().toMSecsSinceEpoch());
    const qreal end = std::max(last, start);
    const qreal edge = std::max(dayMs / 2, (end - start) * edgeShare);
    m_dates->setRange(start - edge, end + edge);
    m_dates->setStartValue(start - edge);
    const QList<DateTicks::Tick> ticks =
        DateTicks::within(QDateTime::fromMSecsSinceEpoch(qint64(start - edge)),
                          QDateTime::fromMSecsSinceEpoch(qint64(end + edge)), maxDateTicks);
    for (const DateTicks::Tick &tick : ticks)
        m_dates->append(tick.label, qreal(tick.at.toMSecsSinceEpoch()));
    // A label is centred on its tick: the last one may reach past the plot's right edge.
    m_overhang = ticks.isEmpty()
                     ? 0
                     : int(QFontMetricsF(m_dates->labelsFont()).horizontalAdvance(ticks.last().label) / 2);

    // Rank 1 on top; the range follows the data and leaves zero out.
    m_ranks = new QValueAxis;
    m_ranks->setReverse(true);
    m_ranks->setLabelFormat(QStringLiteral("%d"));
    m_ranks->setTitleText(m_rankName);
    m_ranks->setTitleVisible(false);
    const RankScale scale = rankScale(low, high);
    m_ranks->setRange(qreal(scale.top), qreal(scale.bottom));
    // Ranks are whole numbers: a tick between two of them would be labelled as one of them.
    m_ranks->setTickType(QValueAxis::TicksDynamic);
    m_ranks->setTickAnchor(0);
    m_ranks->setTickInterval(qreal(scale.step));

    c->addAxis(m_dates, Qt::AlignBottom);
    c->addAxis(m_ranks, Qt::AlignLeft);
    setMargins(1);
}

void RankHistoryChart::plot(QAbstractSeries *series)
{
    chart()->addSeries(series);
    series->attachAxis(m_dates);
    series->attachAxis(m_ranks);
}

void RankHistoryChart::addRule(qreal at, const QColor &color, const QString &label, const QColor &labelColor)
{
    auto *rule = new QLineSeries;
    rule->setName(m_ruleName);
    rule->append(at, m_ranks->min());
    rule->append(at, m_ranks->max());
    QPen pen(color, ruleWidth);
    pen.setDashPattern({dashOn, dashOff});
    rule->setPen(pen);
    plot(rule);
    m_rules.append(rule);
    auto *text = new QGraphicsSimpleTextItem(label, chart());
    text->setFont(DS::font(DS::TextStyle::Caption2));
    text->setBrush(labelColor);
    m_labels.append(text);
    placeLabels();
}

void RankHistoryChart::placeLabels()
{
    QList<qreal> rules, widths;
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        const QPointF point = m_rules[i]->at(0);
        rules.append(chart()->mapToPosition(point, m_rules[i]).x());
        widths.append(m_labels[i]->boundingRect().width());
    }
    const QRectF bounds = chart()->rect();
    const QList<std::optional<Slot>> slots = arrange(rules, widths, bounds.left(), bounds.right());
    int rowsUsed = 1;
    const qreal top = chart()->plotArea().top() - labelGap;
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QGraphicsSimpleTextItem *label = m_labels[i];
        label->setVisible(slots[i].has_value());
        if (!slots[i])
            continue;
        rowsUsed = std::max(rowsUsed, slots[i]->row + 1);
        label->setPos(slots[i]->left, top - labelHeight() * (slots[i]->row + 1));
    }
    setMargins(rowsUsed);
}

qreal RankHistoryChart::labelHeight() const
{
    qreal height = QFontMetricsF(DS::font(DS::TextStyle::Caption2)).height();
    for (const QGraphicsSimpleTextItem *label : m_labels)
        height = std::max(height, label->boundingRect().height());
    return height;
}

void RankHistoryChart::setMargins(int labelRowsUsed)
{
    // Room above the plot for the rows of labels.
    const QMargins margins(0, int(std::ceil(labelHeight() * labelRowsUsed + labelGap)), m_overhang, 0);
    // Set only when they change: each change lays the chart out and places the labels again.
    if (chart()->margins() != margins)
        chart()->setMargins(margins);
}

} // namespace Zarvel
