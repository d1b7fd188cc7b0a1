#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class RankCheck;
class Refresher;
class Store;

// Adding keywords and apps: each new keyword is checked once, and a new app gets its first
// listing snapshot and, when asked, its starter keywords.
class Onboarding final : public QObject
{
    Q_OBJECT

public:
    Onboarding(Store &store, Net net, RankCheck &rankCheck, Refresher &refresher, QObject *parent = nullptr);

    // Adds the comma- or line-separated terms of `text` to the selected app, in `countries` or else
    // the current country: each term the app lacks there is checked once, then kept and saved.
    QCoro::Task<> addKeywords(QString text, std::optional<QStringList> countries = std::nullopt);
    // Tracks the app and selects it; an app already tracked is only selected. Its first listing
    // snapshot, and with `onboard` its starter keywords, follow in the background.
    void addApp(StoreApp record, Platform platform, bool onboard);
    // Terms to start tracking an app with: words and pairs of its name, the store's hints for its
    // first word, and candidates from its name and description.
    QCoro::Task<QStringList> starterIdeas(TrackedApp app, std::optional<QString> description);

Q_SIGNALS:
    // A new app's starter keywords are being checked, and later are all in.
    void started();
    void finished();
    // A new app's reading or starter keywords failed with this message; what was added stays.
    void failed(const QString &message);

private:
    bool tracks(qint64 appId) const;
    // The terms are no longer being checked.
    void unpend(const QStringList &terms);
    QCoro::Task<> addKeywordsTo(Run run, TrackedApp app, QString text, std::optional<QStringList> countries);
    QCoro::Task<> followNewApp(Run run, TrackedApp app, std::optional<QString> description, bool onboard);
    QCoro::Task<QStringList> ideasFor(Run run, TrackedApp app, std::optional<QString> description);

    Store &m_store;
    Net m_net;
    RankCheck &m_rankCheck;
    Refresher &m_refresher;
    // Additions go side by side on one run; the onboarding's end ends them.
    Runner m_runner;
    // New apps are followed on a run of their own, so that a failed follow-up cannot end additions.
    Runner m_follows;
};

} // namespace Zarvel
