/*
 * Builds the services in their declaration order, which matters: the refresher is handed the rank
 * check, change report and weekly summary, and onboarding the refresher, so those must come first.
 */
#include "tracker.h"

#include "core/store.h"

namespace Zarvel {

Tracker::Tracker(Store &store, Net net, Keychain &keychain, Notifier &notifier, AskAi ask, QObject *parent)
    : QObject(parent), m_keychain(keychain), m_rankCheck(store, net),
      m_changeReport(notifier, store.preferences(), net.http), m_weekly(store, keychain, std::move(ask)),
      m_refresher(store, net, m_rankCheck, m_changeReport, m_weekly),
      m_onboarding(store, net, m_rankCheck, m_refresher), m_chartCheck(store, net),
      m_advice(store, net, keychain), m_replies(net, notifier)
{
}

} // namespace Zarvel
