#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class Store;

// Turns a seed into the store's hint phrases and searches each once, one after another, for its
// estimated popularity and difficulty.
class IdeaSearch : public QObject
{
    Q_OBJECT

public:
    struct Idea
    {
        QString term;
        int pop = 0;
        int diff = 0;

        bool operator==(const Idea &) const = default;
    };

    IdeaSearch(Store &store, Net net, QObject *parent = nullptr);

    // Searches the seed as typed on the platform, ending the search before; returns at once.
    void start(QString seed, Platform platform);

Q_SIGNALS:
    // One phrase with its estimates, in the order of the hints.
    void found(const Zarvel::IdeaSearch::Idea &idea);
    // The last phrase is done, or there was none.
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, QString seed, Platform platform);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
