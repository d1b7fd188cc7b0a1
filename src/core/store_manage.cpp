#include "store.h"

#include "trim.h"

#include <algorithm>

namespace Zarvel {

void Store::removeApp(qint64 id)
{
    mutableData().apps.removeIf([id](const TrackedApp &app) { return app.id == id; });
    mutableData().keywords.removeIf([id](const TrackedKeyword &keyword) { return keyword.appId == id; });
    if (m_selectedAppId == id)
        selectFirstApp();
    save();
}

void Store::removeKeyword(const QUuid &id)
{
    mutableData().keywords.removeIf([&id](const TrackedKeyword &keyword) { return keyword.id == id; });
    save();
}

void Store::setTags(const QSet<QUuid> &ids, const std::optional<QString> &add,
                    const std::optional<QString> &remove)
{
    const QString added = add ? trimBlanks(*add).toLower() : QString();
    for (TrackedKeyword &keyword : mutableData().keywords) {
        if (!ids.contains(keyword.id))
            continue;
        QStringList tags = keyword.tags.value_or(QStringList());
        if (!added.isEmpty() && !tags.contains(added))
            tags.append(added);
        if (remove)
            tags.removeAll(*remove);
        keyword.tags = tags.isEmpty() ? std::nullopt : std::optional<QStringList>(tags);
    }
    save();
}

void Store::addMark(qint64 appId, Date date)
{
    if (!mutableData().marks)
        mutableData().marks.emplace();
    (*mutableData().marks)[appId].append(date);
    save();
}

void Store::removeMark(qint64 appId, Date date)
{
    if (mutableData().marks) {
        const auto list = mutableData().marks->find(appId);
        if (list != mutableData().marks->end())
            list->removeAll(date);
    }
    save();
}

QList<VersionMark> Store::versionMarks(const QList<qint64> &appIds) const
{
    QList<VersionMark> marks;
    if (!m_data.snapshots)
        return marks;
    for (qint64 id : appIds) {
        const QList<MetaSnapshot> snapshots = m_data.snapshots->value(id);
        for (qsizetype i = 1; i < snapshots.size(); ++i) {
            if (snapshots[i].version != snapshots[i - 1].version)
                marks.append({snapshots[i].date, u'v' + snapshots[i].version.value_or(QString()), id});
        }
    }
    return marks;
}

bool Store::inTitle(const TrackedKeyword &keyword) const
{
    const auto app = std::find_if(m_data.apps.cbegin(), m_data.apps.cend(),
                                  [&keyword](const TrackedApp &each) { return each.id == keyword.appId; });
    if (app == m_data.apps.cend())
        return false;
    const QString name = app->name.toLower();
    const QStringList pieces = keyword.term.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(pieces.cbegin(), pieces.cend(),
                       [&name](const QString &piece) { return name.contains(piece); });
}

} // namespace Zarvel
