#pragma once

#include <QJsonValue>
#include <QString>

#include <simdjson.h>

#include <optional>
#include <vector>

// Loose readers of generic JSON: a missing or mistyped value is absent, never an error.
namespace Zarvel::McpJson {

using Element = simdjson::dom::element;
using Object = simdjson::dom::object;

std::optional<Element> member(Object object, std::string_view key);
// A number without a fractional part that fits 64 bits.
std::optional<qint64> integer(std::optional<Element> value);
std::optional<double> number(std::optional<Element> value);
std::optional<QString> text(std::optional<Element> value);
// The elements of an array whose elements are all objects; none for anything else.
std::vector<Object> objects(std::optional<Element> value);
// An integer in decimal, another number in its shortest form; absent for anything but a number.
std::optional<QString> numberText(std::optional<Element> value);

std::optional<qint64> integer(const QJsonValue &value);
// A text as it stands or a number as numberText writes it; absent for other types.
std::optional<QString> plainText(const QJsonValue &value);

// A stored date (seconds since 2001-01-01T00:00:00Z) as a local "yyyy-MM-dd"; empty for non-numbers.
QString dayText(std::optional<Element> value);

} // namespace Zarvel::McpJson
