/*
 * Turns the JSON of the store services into records and hashes those records. Small readers each
 * accept one kind of JSON value and report a mismatch by returning false; readApp combines them
 * into one record, and readResponse applies it to each row of an answer. The public decode
 * functions differ only in whether they expect an envelope and what a bad row does to the rest.
 * Failures come back as an absent value, not as an exception.
 */
#include "store_records.h"

#include <QHashFunctions>

#include <simdjson.h>

#include <string_view>

namespace Zarvel {

// Qt's JSON parser stores 5.0 and 1e2 as integers, so it cannot tell a JSON integer from a number
// with a fraction; simdjson keeps the kind of every number token.
namespace {
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

bool readText(element value, QString &out)
{
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        return false;
    // The view points into memory owned by the parser, so the text is copied before the parser
    // goes away.
    out = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return true;
}

// Integers beyond qint64 arrive as unsigned and are refused with the fractions.
bool readInteger(element value, qint64 &out)
{
    if (value.type() != element_type::INT64)
        return false;
    out = value.get_int64().value_unsafe();
    return true;
}

// Accepts whole numbers too: 5 and 5.0 both read as 5.0.
bool readNumber(element value, double &out)
{
    return value.is_number() && value.get_double().get(out) == simdjson::SUCCESS;
}

bool readTextList(element value, QStringList &out)
{
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS)
        return false;
    out.reserve(qsizetype(array.size()));
    for (element item : array) {
        QString text;
        // Items already appended stay in the output on failure, so a caller must discard it, as
        // readOptional does.
        if (!readText(item, text))
            return false;
        out.append(text);
    }
    return true;
}

// A member that is missing or null leaves the field absent.
template <typename T, typename Read>
bool readOptional(object record, std::string_view key, std::optional<T> &field, Read read)
{
    element value;
    if (record.at_key(key).get(value) != simdjson::SUCCESS || value.is_null())
        return true;
    // Reads into a local first, so a failed read leaves the field untouched.
    T parsed;
    if (!read(value, parsed))
        return false;
    field = std::move(parsed);
    return true;
}

std::optional<StoreApp> readApp(element value)
{
    object record;
    if (value.get_object().get(record) != simdjson::SUCCESS)
        return std::nullopt;
    StoreApp app;
    element member;
    // The id and the name are required: missing, null or of another type, either one rejects the
    // record.
    if (record.at_key("trackId").get(member) != simdjson::SUCCESS || !readInteger(member, app.trackId))
        return std::nullopt;
    if (record.at_key("trackName").get(member) != simdjson::SUCCESS || !readText(member, app.trackName))
        return std::nullopt;
    // An optional member may be missing, but one of the wrong type rejects the whole record. A
    // price of "0.99" in quotes fails, and so does fileSizeBytes sent as a bare number. The chain
    // stops at the first failure.
    const bool ok =
        readOptional(record, "artworkUrl100", app.artworkUrl100, readText) &&
        readOptional(record, "sellerName", app.sellerName, readText) &&
        readOptional(record, "userRatingCount", app.userRatingCount, readInteger) &&
        readOptional(record, "averageUserRating", app.averageUserRating, readNumber) &&
        readOptional(record, "description", app.description, readText) &&
        readOptional(record, "price", app.price, readNumber) &&
        readOptional(record, "artistId", app.artistId, readInteger) &&
        readOptional(record, "primaryGenreName", app.primaryGenreName, readText) &&
        readOptional(record, "kind", app.kind, readText) &&
        readOptional(record, "version", app.version, readText) &&
        readOptional(record, "releaseNotes", app.releaseNotes, readText) &&
        readOptional(record, "screenshotUrls", app.screenshotUrls, readTextList) &&
        readOptional(record, "ipadScreenshotUrls", app.ipadScreenshotUrls, readTextList) &&
        readOptional(record, "primaryGenreId", app.primaryGenreId, readInteger) &&
        readOptional(record, "currentVersionReleaseDate", app.currentVersionReleaseDate, readText) &&
        readOptional(record, "formattedPrice", app.formattedPrice, readText) &&
        readOptional(record, "fileSizeBytes", app.fileSizeBytes, readText);
    if (!ok)
        return std::nullopt;
    return app;
}

std::optional<SearchResponse> readResponse(const QByteArray &json, bool dropBadRows)
{
    // Owns the parsed document; the elements below are views into it and are valid only while it
    // lives.
    simdjson::dom::parser parser;
    element root;
    if (parser.parse(json.constData(), size_t(json.size())).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::array rows;
    // An empty results array is a valid answer with no rows, whereas a missing one makes the
    // answer absent.
    if (!root.is_object() || root["results"].get_array().get(rows) != simdjson::SUCCESS)
        return std::nullopt;
    SearchResponse response;
    response.results.reserve(qsizetype(rows.size()));
    for (element row : rows) {
        // When a bad row is dropped, the later ones move up: if the second of three fails, the
        // third lands at index 1.
        auto app = readApp(row);
        if (app)
            response.results.append(std::move(*app));
        else if (!dropBadRows)
            return std::nullopt;
    }
    return response;
}

// Mixes in whether a value is present before the value itself, so an absent price and a price of 0
// feed the hash differently. The result is the seed for the next field.
template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? qHashMulti(seed, *value) : seed;
}
} // namespace

// The kind is matched exactly, including case.
std::optional<Platform> StoreApp::detectedPlatform() const
{
    if (!kind)
        return std::nullopt;
    if (*kind == u"mac-software")
        return Platform::mac;
    if (*kind == u"software")
        return Platform::iphone;
    return std::nullopt;
}

// Applies the same rules as for a row of an answer; empty or malformed JSON gives an absent
// record.
std::optional<StoreApp> StoreApp::decode(const QByteArray &json)
{
    simdjson::dom::parser parser;
    element root;
    if (parser.parse(json.constData(), size_t(json.size())).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return readApp(root);
}

std::optional<SearchResponse> SearchResponse::decode(const QByteArray &json)
{
    return readResponse(json, false);
}

std::optional<SearchResponse> SearchResponse::decodeEachRow(const QByteArray &json)
{
    return readResponse(json, true);
}

// Covers the fields that the defaulted equality compares, so equal records hash alike. A field
// added to the struct joins the equality by itself but must be added here by hand to count in the
// hash.
size_t qHash(const StoreApp &app, size_t seed)
{
    seed = qHashMulti(seed, app.trackId, app.trackName);
    seed = hashOptional(app.artworkUrl100, seed);
    seed = hashOptional(app.sellerName, seed);
    seed = hashOptional(app.userRatingCount, seed);
    seed = hashOptional(app.averageUserRating, seed);
    seed = hashOptional(app.description, seed);
    seed = hashOptional(app.price, seed);
    seed = hashOptional(app.artistId, seed);
    seed = hashOptional(app.primaryGenreName, seed);
    seed = hashOptional(app.kind, seed);
    seed = hashOptional(app.version, seed);
    seed = hashOptional(app.releaseNotes, seed);
    seed = hashOptional(app.screenshotUrls, seed);
    seed = hashOptional(app.ipadScreenshotUrls, seed);
    seed = hashOptional(app.primaryGenreId, seed);
    seed = hashOptional(app.currentVersionReleaseDate, seed);
    seed = hashOptional(app.formattedPrice, seed);
    return hashOptional(app.fileSizeBytes, seed);
}

size_t qHash(const Review &review, size_t seed)
{
    seed =
        qHashMulti(seed, review.id, review.author, review.title, review.body, review.rating, review.version);
    // The flag before the seconds keeps a review without a date apart from one dated at second 0.
    return review.date ? qHashMulti(seed, true, review.date->seconds) : qHashMulti(seed, false);
}

} // namespace Zarvel
