#include "tracker.h"

#include "core/store.h"

namespace Zarvel {

Tracker::Tracker(Store &store, Keychain &keychain, Notifier &notifier, AskAi ask, QObject *parent)
    : QObject(parent), m_keychain(keychain), m_rankCheck(store),
      m_changeReport(notifier, store.preferences(), store.http()), m_weekly(store, keychain, std::move(ask)),
      m_refresher(store, m_rankCheck, m_changeReport, m_weekly),
      m_onboarding(store, m_rankCheck, m_refresher), m_chartCheck(store), m_advice(store, keychain),
      m_replies(store, notifier)
{
}

} // namespace Zarvel
