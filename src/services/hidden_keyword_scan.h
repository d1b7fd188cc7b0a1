#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel {

class Store;

// Finds the searches a rival ranks in: the tracked terms of the current country and the store's
// hints for the words of the rival's title, searched one after another.
class HiddenKeywordScan : public QObject
{
    Q_OBJECT

public:
    struct Found
    {
        QString term;
        qint64 rank = 0;
        bool operator==(const Found &) const = default;
    };
    struct Word
    {
        QString word;
        qint64 best = 0;
        bool operator==(const Word &) const = default;
    };

    HiddenKeywordScan(Store &store, Net net, QObject *parent = nullptr);

    // The found searches' words of two or more characters that are not in the title, best rank first.
    static QList<Word> hiddenWords(const QList<Found> &found, const QString &title);
    // The words joined by commas while they fit into 100 user-perceived characters.
    static QString field(const QList<Word> &hidden);

    // Scans the rival, ending the scan before; returns at once.
    void start(TrackedApp rival);
    // Ends the scan before its next request; what it found stays with the page.
    void stop();
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // The title the scan leaves out of the hidden words.
    void titled(const QString &title);
    // The search under way, 1-based, of `total`.
    void searching(qsizetype index, qsizetype total, const QString &term);
    // Everything found so far, best rank first.
    void found(const QList<Zarvel::HiddenKeywordScan::Found> &found);
    // The last search is done.
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, TrackedApp rival);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
