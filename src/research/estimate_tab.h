#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/store_records.h"
#include "services/selected_app_lookup.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace Zarvel {

class FailureLine;
class StatCard;
class Store;

// The download estimate: rough total and daily downloads and revenue of the selected app.
class EstimateTab : public QWidget
{
    Q_OBJECT

public:
    EstimateTab(Store &store, Net net, QWidget *parent = nullptr);

    // The app's newest overall chart position in the country: only the newest point of the
    // country counts.
    static std::optional<qint64> overallRank(const AppData &data, qint64 appId, const QString &country);

    std::optional<StoreApp> app() const { return m_app; }

private:
    void load();
    void reloadIfKeyChanged();
    void refresh();

    Store &m_store;
    std::optional<StoreApp> m_app;
    SelectedAppLookup m_lookup;

    QWidget *m_busy;
    FailureLine *m_failure;
    QWidget *m_content;
    StatCard *m_total;
    StatCard *m_daily;
    StatCard *m_ratings;
    QLabel *m_revenue;
    QLabel *m_method;
};

} // namespace Zarvel
