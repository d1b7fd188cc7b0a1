#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class Store;

// Finds apps to track: proposals like the tracked apps of a platform, their developers' other apps
// and the popular free ones; and an app by name, id or store link.
class AppFinder : public QObject
{
    Q_OBJECT

public:
    struct Section
    {
        QString title;
        QList<StoreApp> apps;

        bool operator==(const Section &) const = default;
    };

    AppFinder(Store &store, Net net, QObject *parent = nullptr);

    // The platform of the proposals, which searches of a name use too.
    Platform platform() const { return m_platform; }
    // Proposes apps of the platform, ending the proposals before; returns at once.
    void suggest(Platform platform);
    // Looks up an id or a store link, or else searches the name, after the typing pause when
    // `delay` is set. Ends the search before; returns at once.
    void search(QString query, bool delay);
    // Ends the search under way, in its pause or in its request.
    void stopSearch();

Q_SIGNALS:
    // The proposal sections, in the order similar, same developer, popular free; none is empty.
    void suggested(const QList<Zarvel::AppFinder::Section> &sections);
    // The pause is over and the request leaves.
    void searching();
    // The answer of the newest search; empty when the request failed.
    void found(const QList<Zarvel::StoreApp> &apps);
    // A run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> propose(Run run, Platform platform);
    QCoro::Task<> find(Run run, QString query, bool delay);

    Store &m_store;
    Http::Client &m_http;
    Platform m_platform = Platform::iphone;
    Runner m_proposals;
    Runner m_search;
};

} // namespace Zarvel
