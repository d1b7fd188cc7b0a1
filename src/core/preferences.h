#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace Zarvel {

// A preference domain: one JSON object in a file, JSON types kept, written atomically with mode 0600.
// A file that is not a JSON object is read as empty and renamed aside before the next write.
// Main thread only.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(QString path, QObject *parent = nullptr);

    // The file of the application's own domain in the current configuration folder.
    static QString standardPath();

    QString path() const { return m_path; }
    QJsonValue value(const QString &key) const;
    bool boolValue(const QString &key, bool fallback = false) const;
    QString stringValue(const QString &key) const;
    bool contains(const QString &key) const;

    // Each change re-reads the file first, so another process's keys survive.
    void setValue(const QString &key, const QJsonValue &value);
    void remove(const QString &key);
    // Re-reads the file from disk.
    void sync();

Q_SIGNALS:
    // This process set or removed `key`; views that draw from it read it again.
    void changed(const QString &key);

private:
    void write();

    QString m_path;
    QJsonObject m_values;
    // The file on disk is not a JSON object: it is set aside before the next write.
    bool m_unreadable = false;
};

} // namespace Zarvel
