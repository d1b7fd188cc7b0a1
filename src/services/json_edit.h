#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Changes one member of a JSON text in place: every byte outside that member stays as it was, so numbers
// beyond double precision, repeated names and the author's layout survive. Texts are UTF-8.
namespace Zarvel::JsonEdit {

// Where a member of an object stands in the text: the opening quote of its name, the first byte of its
// value and the byte after its value.
struct Member
{
    QString name;
    qsizetype start = 0;
    qsizetype value = 0;
    qsizetype end = 0;
};

// An object's braces and its members in order, repeated names included.
struct Object
{
    qsizetype open = 0;
    qsizetype close = 0;
    QList<Member> members;
};

// The top-level object, when `text` is exactly one valid JSON object (a byte-order mark and white space
// around it allowed); nothing otherwise.
std::optional<Object> topObject(const QByteArray &text);
// The object whose value begins at `at` in a text that topObject() accepted; nothing when the value
// there is not an object.
std::optional<Object> objectAt(const QByteArray &text, qsizetype at);
// The text of the string whose value begins at `at` in a text that topObject() accepted; nothing when
// the value there is not a string.
std::optional<QString> stringAt(const QByteArray &text, qsizetype at);
// The index of the last member called `name` (the one readers take), or -1.
qsizetype lastMember(const Object &object, const QString &name);

// `text` with the member `name` of `object` holding `value`: the last member of that name gets the new
// value, or a new member follows the object's last one. Laid out as the text around it is, with the
// line ends of its first line.
QByteArray setMember(const QByteArray &text, const Object &object, const QString &name,
                     const QJsonValue &value);
// `text` without the member at `index` of `object`, and without the comma that went with it.
QByteArray removeMember(const QByteArray &text, const Object &object, qsizetype index);

} // namespace Zarvel::JsonEdit
