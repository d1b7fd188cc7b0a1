#include "store.h"

#include <utility>

namespace Zarvel {

Store::Store(Preferences &preferences, bool demo, QObject *parent)
    : Store(preferences, demo ? DataStorage::Source::demo : DataStorage::Source::file, parent)
{
}

Store::Store(Preferences &preferences, Load, QObject *parent)
    : Store(preferences, DataStorage::Source::fileInBackground, parent)
{
}

Store::Store(Preferences &preferences, DataStorage::Source source, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_storage(preferences, source)
{
    connect(&m_storage, &DataStorage::loaded, this, &Store::takeLoaded);
    connect(&m_storage, &DataStorage::saveStateChanged, this, &Store::changed);
    connect(&m_storage, &DataStorage::keptFileChanged, this, &Store::keptFileChanged);
    // The narrower signal first, as the session tells them.
    connect(&m_session, &Session::selectedAppChanged, this, &Store::selectedAppChanged);
    connect(&m_session, &Session::countryChanged, this, &Store::countryChanged);
    connect(&m_session, &Session::refreshStateChanged, this, &Store::refreshStateChanged);
    connect(&m_session, &Session::changed, this, &Store::changed);
    if (source != DataStorage::Source::fileInBackground)
        selectFirstApp();
}

Store::~Store()
{
    // The views may be going too: they hear nothing more, also not of the saves the storage still
    // waits for as it goes.
    disconnect(&m_storage, nullptr, this, nullptr);
    disconnect(&m_session, nullptr, this, nullptr);
}

void Store::takeLoaded()
{
    {
        const QSignalBlocker quiet(&m_session);
        m_session.setSelectedAppId(firstAppId());
    }
    // Told on the next turn: whoever waited inside data() may be a view that the news would rebuild.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT selectedAppChanged();
            Q_EMIT changed();
            Q_EMIT loaded();
        },
        Qt::QueuedConnection);
}

void Store::save()
{
    // Nothing is written in the screenshot mode, but the views still see the change.
    m_storage.save();
    Q_EMIT changed();
}

void Store::setICloud(bool on)
{
    switch (m_storage.setICloud(on)) {
    case DataStorage::Switch::adopted:
        selectFirstApp();
        break;
    case DataStorage::Switch::saved:
        // As any save does.
        Q_EMIT changed();
        break;
    case DataStorage::Switch::none:
        break;
    }
    Q_EMIT changed();
}

void Store::reloadIfChanged()
{
    // A refresh running writes its own measurements: the next activation looks again.
    if (m_session.refreshing() || !m_storage.reloadIfChanged())
        return;
    if (!selectedApp())
        selectFirstApp();
    Q_EMIT changed();
}

std::optional<TrackedApp> Store::selectedApp() const
{
    return DataQueries::app(data(), selectedAppId());
}

QList<TrackedKeyword> Store::visibleKeywords() const
{
    return DataQueries::visibleKeywords(data(), selectedAppId(), country());
}

QList<TrackedKeyword> Store::shownKeywords() const
{
    return DataQueries::withTag(visibleKeywords(), tagFilter());
}

QStringList Store::allTags() const
{
    return DataQueries::allTags(visibleKeywords());
}

QString Store::appName(qint64 id) const
{
    return DataQueries::appName(data(), id);
}

std::optional<qint64> Store::firstAppId() const
{
    return data().apps.isEmpty() ? std::nullopt : std::optional<qint64>(data().apps.first().id);
}

void Store::selectFirstApp()
{
    setSelectedAppId(firstAppId());
}

void Store::setClock(std::unique_ptr<Clock> clock)
{
    m_clock = std::move(clock);
}

} // namespace Zarvel
