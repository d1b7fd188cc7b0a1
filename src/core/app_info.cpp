/*
 * Gathers the build's own values, which arrive as macros, and the running system's version, and
 * composes the feedback and mail links from them. The feedback link draws on version, osVersion
 * and the active interface language each time it is asked for.
 */
#include "app_info.h"

#include "app_language.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>

namespace Zarvel::AppInfo {

namespace {

// The first up to three numbers of a version text, padded with zeros; empty when it holds none.
QString threeNumbers(const QString &text)
{
    // Anchored at the start, so text such as "rolling" gives no match, while "6.1.0-18-amd64"
    // gives 6, 1 and 0.
    static const QRegularExpression leading(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return {};
    QStringList parts;
    for (int n = 1; n <= 3; ++n) {
        const QString part = match.captured(n);
        // Going through a number drops leading zeros: "22.04" becomes "22.4.0", with the missing
        // third part filled in as 0.
        parts.append(part.isEmpty() ? QStringLiteral("0") : QString::number(part.toULongLong()));
    }
    return parts.join(u'.');
}

} // namespace

QString version()
{
    // The macro must expand to a string literal; an empty one selects the fallback.
    const QString value = QStringLiteral(ZARVEL_VERSION);
    return value.isEmpty() ? QStringLiteral("1.0") : value;
}

QString build()
{
    const QString value = QStringLiteral(ZARVEL_BUILD_NUMBER);
    return value.isEmpty() ? QStringLiteral("1") : value;
}

QString osVersion()
{
    // The distribution's release ("12" on Debian 12); the kernel's where a rolling one names none.
    QString numbers = threeNumbers(QSysInfo::productVersion());
    if (numbers.isEmpty())
        numbers = threeNumbers(QSysInfo::kernelVersion());
    return numbers.isEmpty() ? QStringLiteral("0.0.0") : numbers;
}

QUrl feedbackURL()
{
    // The site macro is joined to the path at compile time, so it must be a literal without a
    // trailing slash.
    QUrl url(QStringLiteral(ZARVEL_FEEDBACK_SITE "/feedback/zarvel"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), version());
    query.addQueryItem(QStringLiteral("os"), osVersion());
    query.addQueryItem(QStringLiteral("lang"),
                       AppLanguage::active() == u"tr" ? QStringLiteral("tr") : QStringLiteral("en"));
    url.setQuery(query);
    return url;
}

QUrl supportMailURL()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto link has no host; the mailbox is its path.
    url.setPath(QStringLiteral(ZARVEL_SUPPORT_MAIL));
    url.setQuery(QStringLiteral("subject=Zarvel"));
    return url;
}

QString desktopId()
{
    return QStringLiteral(ZARVEL_DESKTOP_ID);
}

} // namespace Zarvel::AppInfo
