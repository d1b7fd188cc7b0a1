#pragma once

#include "core/net.h"
#include "core/run.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

namespace Zarvel {

class Store;

// Reads the text in the store screenshots of every tracked app, the selected app first: one lookup,
// then one download and one reading at a time, on this machine.
class ScreenshotTextScan : public QObject
{
    Q_OBJECT

public:
    struct AppText
    {
        qint64 id = 0;
        QString name;
        QSet<QString> words;
        QStringList lines;
    };
    // The text lines of one image's bytes; never throws. Destroying `context` ends the reading.
    using Reader = std::function<QCoro::Task<QStringList>(QByteArray bytes, QPointer<QObject> context)>;

    static constexpr int imagesPerApp = 6;

    ScreenshotTextScan(Store &store, Net net, Reader reader, QObject *parent = nullptr);

    // Reads every app; returns at once, or after `finished` when there is no app.
    void start();
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // The stored name of the app being read.
    void reading(const QString &name);
    // An app is read; an app the store does not answer for has none.
    void read(const Zarvel::ScreenshotTextScan::AppText &text);
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run);

    Store &m_store;
    Http::Client &m_http;
    Reader m_reader;
    Runner m_runner;
};

} // namespace Zarvel
