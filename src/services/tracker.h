#pragma once

#include "ai_advice.h"
#include "change_report.h"
#include "chart_check.h"
#include "core/net.h"
#include "onboarding.h"
#include "rank_check.h"
#include "refresher.h"
#include "reply_sends.h"
#include "weekly_summary.h"

#include <QObject>

namespace Zarvel {

class Keychain;
class Notifier;
class Store;

// The work done on the store's data: rank checks, the refresh, onboarding, the change report and
// the weekly note; and the work a user starts on a page that goes on when the page goes: the chart
// check of the button, the AI assistant's answers and the replies to reviews. The application makes
// one after the store and destroys it before the store; pages that start such work take it by
// reference.
class Tracker final : public QObject
{
    Q_OBJECT

public:
    // The services make their requests with `net`; `keychain` holds the Claude API key, `notifier`
    // shows the change reports and `ask` puts one prompt to the AI service.
    Tracker(Store &store, Net net, Keychain &keychain, Notifier &notifier, AskAi ask,
            QObject *parent = nullptr);

    // The keychain it was handed, for the pages that draw from the key's state.
    Keychain &keychain() { return m_keychain; }

    RankCheck &rankCheck() { return m_rankCheck; }
    Refresher &refresher() { return m_refresher; }
    Onboarding &onboarding() { return m_onboarding; }
    ChangeReport &changeReport() { return m_changeReport; }
    WeeklySummary &weekly() { return m_weekly; }
    ChartCheck &chartCheck() { return m_chartCheck; }
    AIAdvice &advice() { return m_advice; }
    ReplySends &replies() { return m_replies; }

private:
    Keychain &m_keychain;
    RankCheck m_rankCheck;
    ChangeReport m_changeReport;
    WeeklySummary m_weekly;
    Refresher m_refresher;
    Onboarding m_onboarding;
    ChartCheck m_chartCheck;
    AIAdvice m_advice;
    ReplySends m_replies;
};

} // namespace Zarvel
