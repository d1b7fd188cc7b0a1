#pragma once

#include "core/model.h"
#include "core/net.h"
#include "services/country_scan.h"

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace Zarvel {

class FailureLine;
class EmptyCard;
class Onboarding;
class Store;

// The country opportunity map: one term searched in every storefront, each country a tile tinted
// by how good an opening it is.
class CountryMapTab : public QWidget
{
    Q_OBJECT

public:
    using Row = CountryScan::Row;

    CountryMapTab(Store &store, Net net, Onboarding &onboarding, QWidget *parent = nullptr);

    // Best score first; equal scores keep storefront order.
    static QList<Row> sorted(const QList<Row> &rows);
    // The tile's green opacity for a score.
    static double tint(qint64 score);

    const QList<Row> &rows() const { return m_rows; }
    bool running() const;
    int done() const { return m_done; }

    // Searches the field's term in every storefront, one after another.
    void scan();
    // Stops after the search in flight, which still gets its tile.
    void stop();

private:
    void scanned(const Row &row);
    QCoro::Task<> track(QString country);
    bool isTracked(const QString &country) const;
    void refresh();
    void fillTiles();
    // Shows "Takipte" or the track button on every tile, for the field's current text.
    void markTracked();
    void fillMenu();

    Store &m_store;
    Onboarding &m_onboarding;
    QList<Row> m_rows;
    int m_done = 0;
    CountryScan *m_scan;
    FailureLine *m_failure;

    QLineEdit *m_term;
    QPushButton *m_menuButton;
    QPushButton *m_scanButton;
    QProgressBar *m_progressBar;
    QLabel *m_progressLabel;
    EmptyCard *m_empty;
    QWidget *m_grid;
    QWidget *m_legend;
};

} // namespace Zarvel
