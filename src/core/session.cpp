/*
 * Holds the view state behind setters that work alike: an equal value returns early, a new one is
 * stored before its signals go out. A directly connected slot therefore reads the new value, and
 * setting it again there stops at the comparison.
 */
#include "session.h"

namespace Zarvel {

void Session::setSelectedAppId(std::optional<qint64> id)
{
    if (id == m_selectedAppId)
        return;
    m_selectedAppId = id;
    Q_EMIT selectedAppChanged();
    Q_EMIT changed();
}

void Session::setCountry(const QString &country)
{
    if (country == m_country)
        return;
    m_country = country;
    Q_EMIT countryChanged();
    Q_EMIT changed();
}

void Session::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    Q_EMIT refreshStateChanged();
    Q_EMIT changed();
}

void Session::setProgress(const QString &progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    // The same signal as in setRefreshing(): a listener cannot tell from it which of the two
    // values turned.
    Q_EMIT refreshStateChanged();
    Q_EMIT changed();
}

void Session::setPendingTerms(const QStringList &terms)
{
    if (terms == m_pendingTerms)
        return;
    m_pendingTerms = terms;
    Q_EMIT changed();
}

void Session::setTagFilter(const std::optional<QString> &tag)
{
    if (tag == m_tagFilter)
        return;
    m_tagFilter = tag;
    Q_EMIT changed();
}

} // namespace Zarvel
