#pragma once

#include <QList>
#include <QString>

// The small Markdown subset of AI answers, read by our own parser: nothing here is HTML and
// nothing refers to a resource to load.
namespace Zarvel::Markdown {

// A run of text with one set of inline attributes.
struct Span
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool code = false;
    // An http, https or mailto address; empty when the run is no link.
    QString link;

    bool operator==(const Span &) const = default;
};

struct Line
{
    enum class Kind { blank, heading, smallHeading, bullet, text };
    Kind kind = Kind::text;
    QList<Span> spans;

    // The line's characters as shown.
    QString plainText() const;
    bool operator==(const Line &) const = default;
};

// One entry per "\n"-separated line of the text, empty lines included.
QList<Line> lines(const QString &text);
// Inline Markdown: bold, italic, code and links. Markup that does not close stays as typed;
// a link to any other scheme keeps only its text, and an image keeps its characters.
QList<Span> parseInline(const QString &line);
// Whether a link target may be opened: an http or https address with a host, or a mail link to one
// plain address.
bool isOpenableLink(const QString &target);

} // namespace Zarvel::Markdown
