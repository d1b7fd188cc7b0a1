#pragma once

#include "core/net.h"
#include "core/store_records.h"
#include "services/aso_audit.h"
#include "services/selected_app_lookup.h"
#include "widgets/app_section.h"

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace Zarvel {

class AreaChip;
class Card;
class FailureLine;
class ScoreRing;
class Store;

// The listing score page of the aso section: the selected app's store record in the current
// country, audited afresh on every change, with a chip per area that filters the checks.
class ASOScoreTab : public QWidget
{
    Q_OBJECT

public:
    ASOScoreTab(Store &store, Net net, QWidget *parent = nullptr);

    // Whole points the score would gain if the check passed; truncated, not rounded.
    static int gain(const ASOAudit::Check &check, const ASOAudit &audit);
    // The header's verdict for a score.
    static QString verdict(int score);

    std::optional<ASOAudit::Area> filter() const { return m_filter; }
    // The store record the page shows; empty while it loads.
    std::optional<StoreApp> info() const { return m_info; }

Q_SIGNALS:
    void sectionRequested(AppSection section);

private:
    // Looks the record up again when the app or the country changed; redraws in any case.
    void load();
    void refresh();
    void chooseArea(ASOAudit::Area area);
    QWidget *buildHeader();
    QWidget *checkRow(const ASOAudit::Check &check, const ASOAudit &audit);

    Store &m_store;
    SelectedAppLookup m_lookup;
    std::optional<StoreApp> m_info;
    std::optional<ASOAudit::Area> m_filter;
    QWidget *m_loading;
    FailureLine *m_failure;
    QWidget *m_shown;
    ScoreRing *m_ring;
    QLabel *m_verdict;
    QLabel *m_passed;
    QList<AreaChip *> m_chips;
    Card *m_list;
};

} // namespace Zarvel
