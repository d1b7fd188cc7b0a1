#include "research_text.h"

#include <QRegularExpression>

#include <cmath>

namespace Zarvel::ResearchText {

namespace {
constexpr double secondsPerDay = 86400;
} // namespace

std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now)
{
    if (!text)
        return std::nullopt;
    // The internet date-time form only: seconds, no fractions, and a zone.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(*text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(*text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return qint64(std::trunc(double(date.msecsTo(now)) / 1000.0 / secondsPerDay));
}

void dropLater(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace Zarvel::ResearchText
