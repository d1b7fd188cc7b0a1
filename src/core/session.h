#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Zarvel {

// What the user is looking at and what runs, shared by every view and never saved: the selected app,
// the store country, the tag filter, the state of a refresh and the terms an addition is still working
// on. Each setter tells only when the value changes.
class Session final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<qint64> selectedAppId() const { return m_selectedAppId; }
    void setSelectedAppId(std::optional<qint64> id);
    QString country() const { return m_country; }
    void setCountry(const QString &country);
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool refreshing);
    QString progress() const { return m_progress; }
    void setProgress(const QString &progress);
    QStringList pendingTerms() const { return m_pendingTerms; }
    void setPendingTerms(const QStringList &terms);
    std::optional<QString> tagFilter() const { return m_tagFilter; }
    void setTagFilter(const std::optional<QString> &tag);

Q_SIGNALS:
    // Any of its values changed; the narrower signals come first.
    void changed();
    void selectedAppChanged();
    void countryChanged();
    // Refreshing or its progress.
    void refreshStateChanged();

private:
    std::optional<qint64> m_selectedAppId;
    QString m_country = QStringLiteral("us");
    bool m_refreshing = false;
    QString m_progress;
    QStringList m_pendingTerms;
    std::optional<QString> m_tagFilter;
};

} // namespace Zarvel
