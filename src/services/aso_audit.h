#pragma once

#include "core/model.h"
#include "core/store_records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace Zarvel {

class Store;

// Grades an app's public listing against twelve weighted rules. Built afresh on every redraw.
struct ASOAudit
{
    // Declared in display order; the raw values are interface texts.
    enum class Area { metadata, keywords, creative, social };
    enum class Status { pass, warn, fail };
    // Where a check's advice is acted on; the application maps it to a place of its own.
    enum class FixTarget { keywords, rivals, listing, reviews };

    struct Check
    {
        QUuid id;
        Area area = Area::metadata;
        QString title;
        QString detail;
        Status status = Status::fail;
        double weight = 0;
        std::optional<QString> fix;
        // Where the advice is acted on; fixed per rule, also when the check passes.
        std::optional<FixTarget> go;
    };

    // Always the twelve rules, in rule order.
    QList<Check> checks;

    // Audits with the store's keywords of the selected app in the current country and its tracked apps.
    static ASOAudit run(const StoreApp &app, const Store &store,
                        const QDateTime &now = QDateTime::currentDateTimeUtc());
    // keywords are the app's tracked keywords in the current country, apps every tracked app.
    static ASOAudit run(const StoreApp &app, const QList<TrackedKeyword> &keywords,
                        const QList<TrackedApp> &apps,
                        const QDateTime &now = QDateTime::currentDateTimeUtc());

    // 0...100 over all checks, or over one area's checks.
    int score() const;
    int score(Area area) const;

    // Failures first, then warnings, then passes; heavier checks first within a status.
    static QList<Check> pageOrder(QList<Check> checks);

    static double factor(Status status);
    static QList<Area> allAreas();
    static QString rawValue(Area area);
    static std::optional<Area> areaFromRawValue(QStringView text);
    // The area's display name in the interface language.
    static QString name(Area area);
};

} // namespace Zarvel
