/*
 * Turns single JSON values, from simdjson or from Qt, into plain Qt and C++ types. The simdjson
 * readers take an optional element, so the result of member() can go straight into them and
 * absence passes through the chain. Whole numbers are recognised by value and not by spelling, so
 * 3 and 3.0 read alike.
 */
#include "mcp_json.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace Zarvel::McpJson {

namespace {
// 2001-01-01T00:00:00Z in seconds since 1970.
constexpr double referenceEpoch = 978307200;
// Far beyond any real date, well inside what QDateTime and qint64 milliseconds hold.
constexpr double maxSeconds = 1e13;

// Converting a double outside the range of qint64 is undefined, so the range is tested before the
// cast. The lower bound itself, -2^63, fits and is let through.
std::optional<qint64> integralDouble(double value)
{
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (!std::isfinite(value) || std::trunc(value) != value || value < -9223372036854775808.0 ||
        value >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(value);
}

// 3.0 becomes "3", 0.1 stays "0.1", and 1e20, whole but too large for 64 bits, becomes "1e+20".
QString shortest(double value)
{
    if (const auto whole = integralDouble(value))
        return QString::number(*whole);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

std::optional<Element> member(Object object, std::string_view key)
{
    Element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

// simdjson uses its unsigned type for integers above the signed range, so those fall to the
// default and are absent.
std::optional<qint64> integer(std::optional<Element> value)
{
    if (!value)
        return std::nullopt;
    switch (value->type()) {
    case simdjson::dom::element_type::INT64:
        return qint64(int64_t(*value));
    case simdjson::dom::element_type::DOUBLE:
        return integralDouble(double(*value));
    default:
        return std::nullopt;
    }
}

// Integers are accepted too and widened to double, which can round them beyond 2^53.
std::optional<double> number(std::optional<Element> value)
{
    double result = 0;
    if (!value || !value->is_number() || value->get_double().get(result) != simdjson::SUCCESS)
        return std::nullopt;
    return result;
}

std::optional<QString> text(std::optional<Element> value)
{
    std::string_view result;
    if (!value || value->get_string().get(result) != simdjson::SUCCESS)
        return std::nullopt;
    // The characters are copied, so the text outlives the parser; passing the length keeps
    // embedded null characters.
    return QString::fromUtf8(result.data(), qsizetype(result.size()));
}

std::vector<Object> objects(std::optional<Element> value)
{
    simdjson::dom::array array;
    if (!value || value->get_array().get(array) != simdjson::SUCCESS)
        return {};
    std::vector<Object> result;
    result.reserve(array.size());
    for (const Element item : array) {
        Object object;
        // One wrong element discards those already collected, so callers get the complete list or
        // an empty one.
        if (item.get_object().get(object) != simdjson::SUCCESS)
            return {};
        result.push_back(object);
    }
    return result;
}

std::optional<QString> numberText(std::optional<Element> value)
{
    if (!value)
        return std::nullopt;
    switch (value->type()) {
    case simdjson::dom::element_type::INT64:
        return QString::number(qint64(int64_t(*value)));
    case simdjson::dom::element_type::UINT64:
        // Unlike integer(), this keeps the upper unsigned range: 2^63 is written as
        // 9223372036854775808.
        return QString::number(quint64(uint64_t(*value)));
    case simdjson::dom::element_type::DOUBLE:
        return shortest(double(*value));
    default:
        return std::nullopt;
    }
}

std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps integers exact; toInteger only falls back to the default when the number is not whole.
    const qint64 a = value.toInteger(0);
    // Two different defaults reveal a fallback: 2.5 gives 0 and then 1, so it is absent, while a
    // real 0 gives 0 both times.
    const qint64 b = value.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

std::optional<QString> plainText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    if (const auto whole = integer(value))
        return QString::number(*whole);
    return shortest(value.toDouble());
}

QString dayText(std::optional<Element> value)
{
    const auto seconds = number(value);
    // The limit keeps the product below in range: 1e13 seconds are 1e16 milliseconds, while qint64
    // holds about 9.2e18.
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > maxSeconds)
        return {};
    const auto ms = qint64(std::llround((referenceEpoch + *seconds) * 1000));
    // The day is that of the local time zone: a stored 0 is 2001-01-01 in UTC but 2000-12-31 to
    // the west of it.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace Zarvel::McpJson
