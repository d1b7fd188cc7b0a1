#include "mcp_data.h"

#include <QFile>
#include <QRegularExpression>

namespace Zarvel {

using namespace McpJson;

McpData McpData::load(const QString &path)
{
    simdjson::padded_string json;
    if (simdjson::padded_string::load(QFile::encodeName(path).toStdString()).get(json) != simdjson::SUCCESS)
        return {};
    return parse(json);
}

McpData McpData::fromJson(std::string_view json)
{
    return parse(simdjson::padded_string(json));
}

McpData McpData::parse(const simdjson::padded_string &json)
{
    McpData data;
    // The parsed document keeps its own copy of every text, so the input can go.
    data.m_parser = std::make_unique<simdjson::dom::parser>();
    Object root;
    if (data.m_parser->parse(json).get(root) == simdjson::SUCCESS)
        data.m_root = root;
    return data;
}

std::vector<Object> McpData::topLevelObjects(std::string_view key) const
{
    return m_root ? objects(member(*m_root, key)) : std::vector<Object>{};
}

std::vector<Object> McpData::apps() const
{
    return topLevelObjects("apps");
}

std::vector<Object> McpData::keywords() const
{
    return topLevelObjects("keywords");
}

std::vector<Object> McpData::snapshots(qint64 appId) const
{
    const auto byApp = m_root ? member(*m_root, "snapshots") : std::nullopt;
    Object byId;
    if (!byApp || byApp->get_object().get(byId) != simdjson::SUCCESS)
        return {};
    return objects(member(byId, QByteArray::number(appId).toStdString()));
}

QString McpData::appName(qint64 id) const
{
    for (const Object app : apps()) {
        if (integer(member(app, "id")) == id)
            return text(member(app, "name")).value_or(QString::number(id));
    }
    return QString::number(id);
}

std::optional<qint64> McpData::resolveApp(const QJsonValue &value) const
{
    if (value.isDouble())
        return integer(value);
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    const QString wanted = value.toString();
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (digits.match(wanted).hasMatch()) {
        bool ok = false;
        const qint64 id = wanted.toLongLong(&ok);
        if (ok)
            return id;
    }
    const QString needle = wanted.toLower();
    for (const Object app : apps()) {
        const auto name = text(member(app, "name"));
        if (name && name->toLower().contains(needle))
            return integer(member(app, "id"));
    }
    return std::nullopt;
}

} // namespace Zarvel
