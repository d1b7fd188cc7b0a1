/*
 * Keeps one JSON object in memory as a mirror of a file. Reads are answered from the mirror alone,
 * while a change reloads the file, alters one key, writes the whole object back and then signals
 * that key. Loading also leaves a flag that tells the next write whether the old content must be
 * moved away first.
 */
#include "preferences.h"

#include "paths.h"
#include "set_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace Zarvel {

Preferences::Preferences(QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    sync();
}

QString Preferences::standardPath()
{
    return Paths::preferencesFile(QString::fromLatin1(Paths::preferencesDomain));
}

QJsonValue Preferences::value(const QString &key) const
{
    return m_values.value(key);
}

bool Preferences::boolValue(const QString &key, bool fallback) const
{
    return m_values.value(key).toBool(fallback);
}

QString Preferences::stringValue(const QString &key) const
{
    return m_values.value(key).toString();
}

bool Preferences::contains(const QString &key) const
{
    return m_values.contains(key);
}

void Preferences::setValue(const QString &key, const QJsonValue &value)
{
    sync();
    m_values.insert(key, value);
    write();
    Q_EMIT changed(key);
}

void Preferences::remove(const QString &key)
{
    sync();
    // Removing an absent key neither writes the file nor sends a signal.
    if (!m_values.contains(key))
        return;
    m_values.remove(key);
    write();
    Q_EMIT changed(key);
}

void Preferences::sync()
{
    m_unreadable = false;
    QFile file(m_path);
    // A file that does not exist yet counts as empty, not as unreadable, so the first write has
    // nothing to set aside.
    if (!file.open(QIODevice::ReadOnly)) {
        m_values = {};
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    m_unreadable = !document.isObject();
    m_values = document.object();
}

void Preferences::write()
{
    // A file that is no JSON object keeps its keys in a copy set aside; while it cannot be moved,
    // nothing is written over it.
    if (m_unreadable) {
        if (!setAside(m_path).error.isEmpty())
            return;
        m_unreadable = false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The text goes to a temporary file that takes the old one's place only in commit(); a write
    // that fails before that leaves the old file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    file.commit();
}

} // namespace Zarvel
