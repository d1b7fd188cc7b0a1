#pragma once

#include "core/model.h"

#include <QWidget>

#include <QCoroTask>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Zarvel {

class Card;
class Spinner;
class StatCard;
class Store;
class Tracker;

// Category chart history: the app's stored chart positions in the current country, drawn with its
// version releases, and today's check on demand.
class ChartsTab : public QWidget
{
    Q_OBJECT

public:
    ChartsTab(Store &store, Tracker &tracker, QWidget *parent = nullptr);

    // The selected app's stored points in the current country, in recording order.
    QList<ChartPoint> points() const;
    bool loading() const { return m_loading; }
    // Records today's position of the selected app in the current country and saves.
    QCoro::Task<> check();

private:
    // The selected app's id and the country: what the automatic check is keyed on.
    QString key() const;
    void autoCheck();
    void refresh();
    void drawChart(const QList<ChartPoint> &plotted);

    Store &m_store;
    Tracker &m_tracker;
    bool m_loading = false;
    QString m_checkedKey;

    StatCard *m_category;
    StatCard *m_overall;
    StatCard *m_last;
    Card *m_historyCard;
    QPushButton *m_checkButton;
    Spinner *m_checkSpinner;
    QStackedWidget *m_body;
    QWidget *m_chart;
};

} // namespace Zarvel
