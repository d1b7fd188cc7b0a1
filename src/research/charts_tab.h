#pragma once

#include "core/model.h"
#include "core/net.h"
#include "services/chart_check.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Zarvel {

class Card;
class CategoryChart;
class FailureLine;
class Spinner;
class StatCard;
class Store;

// Category chart history: the app's stored chart positions in the current country, drawn with its
// version releases, and today's check on demand. The tab checks by itself when it finds no point; that
// check ends with the tab or its key, while one started by the button (`buttonCheck`, which outlives
// the tab) runs to its end.
class ChartsTab : public QWidget
{
    Q_OBJECT

public:
    ChartsTab(Store &store, Net net, ChartCheck &buttonCheck, QWidget *parent = nullptr);

    // The selected app's stored points in the current country, in recording order.
    QList<ChartPoint> points() const;
    bool loading() const { return m_autoCheck.running() || m_buttonCheck.running(); }
    // Records today's position of the selected app in the current country and saves, as the button
    // does; returns at once, and does nothing while a check runs.
    void check();

private:
    // The selected app's id and the country: what the automatic check is keyed on.
    QString key() const;
    void autoCheck();
    void check(ChartCheck &checker);
    void checked();
    void failed(const QString &message);
    void refresh();

    Store &m_store;
    ChartCheck m_autoCheck;
    ChartCheck &m_buttonCheck;
    QString m_checkedKey;
    // The key the running check started on.
    QString m_checkingKey;

    StatCard *m_category;
    StatCard *m_overall;
    StatCard *m_last;
    Card *m_historyCard;
    QPushButton *m_checkButton;
    Spinner *m_checkSpinner;
    FailureLine *m_failure;
    QStackedWidget *m_body;
    CategoryChart *m_chart;
};

} // namespace Zarvel
