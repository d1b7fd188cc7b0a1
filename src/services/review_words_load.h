#pragma once

#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class Store;

// The words and word pairs that recur in the newest reviews of every tracked app.
class ReviewWordsLoad : public QObject
{
    Q_OBJECT

public:
    struct WordCount
    {
        QString term;
        qint64 count = 0;
        bool operator==(const WordCount &) const = default;
    };

    ReviewWordsLoad(Store &store, Net net, QObject *parent = nullptr);

    // Words count 1 and adjacent pairs 2 per occurrence; entries above 2, highest first, at most 60.
    static QList<WordCount> countWords(const QList<Review> &reviews);

    // Reads the reviews app after app in the current country, ending the reading before; returns at
    // once.
    void start();
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // What the reading found, just before it finishes.
    void counted(const QList<Zarvel::ReviewWordsLoad::WordCount> &words);
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> read(Run run);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
