/*
 * Turns text into lines of styled spans. lines() splits the text at newlines, picks a kind for
 * each row from its first characters and passes the rest to parseInline(), which runs an
 * InlineParser over it. The parser collects ordinary characters in a buffer and calls itself for
 * the inside of emphasis and links, handing down the style so far plus the new one. Markers that
 * find no partner stay in the text as typed, so malformed markup is shown and not reported.
 */
#include "markdown.h"

#include <QRegularExpression>
#include <QUrl>

namespace Zarvel::Markdown {

namespace {

// Hostile answers may nest markup deeply; past this depth the rest stays as typed.
constexpr int maxDepth = 8;

bool isBlank(QChar c)
{
    // Space separators include the no-break space, so one beside a marker counts as a blank too.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

class InlineParser
{
public:
    explicit InlineParser(const QString &text) : m_text(text) {}

    QList<Span> parse()
    {
        parseRange(0, m_text.size(), Span(), 0);
        return m_spans;
    }

private:
    void append(const QString &text, const Span &style)
    {
        if (text.isEmpty())
            return;
        // Text whose style equals the last span's is joined to it, so a flush in mid-sentence
        // leaves no seam: the label of a link that cannot be opened merges with the words around
        // it.
        if (!m_spans.isEmpty()) {
            Span &last = m_spans.last();
            if (last.bold == style.bold && last.italic == style.italic && last.code == style.code &&
                last.link == style.link) {
                last.text += text;
                return;
            }
        }
        Span span = style;
        span.text = text;
        m_spans.append(span);
    }

    // The position of `marker` at or after `from` and before `end` that can close a run, or -1.
    qsizetype closing(const QString &marker, qsizetype from, qsizetype end) const
    {
        for (qsizetype at = from; at + marker.size() <= end; ++at) {
            // An escaped character cannot close a run, so it is skipped together with its
            // backslash.
            if (m_text.at(at) == u'\\') {
                ++at;
                continue;
            }
            if (QStringView(m_text).mid(at, marker.size()) != marker)
                continue;
            // A single marker must not be half of a double one.
            if (marker.size() == 1 && at + 1 < end && m_text.at(at + 1) == marker.at(0)) {
                // Steps over both halves: in *a **b** c* the two double markers are passed and the
                // run closes at the last star.
                ++at;
                continue;
            }
            // An empty run is refused, and so is a marker after a blank, which cannot end
            // emphasis.
            if (at == from || isBlank(m_text.at(at - 1)))
                continue;
            // An underscore before a letter or digit belongs to the word: in _a_b_ the second one
            // is passed over and the third closes, which makes a_b italic.
            if (marker.at(0) == u'_' && at + marker.size() < end && isWordChar(m_text.at(at + marker.size())))
                continue;
            return at;
        }
        return -1;
    }

    // A link's closing bracket and parenthesis: [text](target). Returns the bracket position.
    bool linkAt(qsizetype at, qsizetype end, qsizetype &bracket, qsizetype &close) const
    {
        // Expects an opening bracket at the start position, so the depth begins at 1. Counting
        // lets a label hold brackets of its own: in [a [b] c](d) the first closing bracket only
        // brings the depth from 2 to 1, and the second ends the label.
        int depth = 0;
        for (qsizetype i = at; i < end; ++i) {
            const QChar c = m_text.at(i);
            if (c == u'\\') {
                ++i;
                continue;
            }
            if (c == u'[')
                ++depth;
            else if (c == u']' && --depth == 0) {
                if (i + 1 >= end || m_text.at(i + 1) != u'(')
                    return false;
                const qsizetype paren = m_text.indexOf(u')', i + 2);
                if (paren < 0 || paren >= end)
                    return false;
                bracket = i;
                close = paren;
                return true;
            }
        }
        return false;
    }

    void parseRange(qsizetype from, qsizetype end, const Span &style, int depth)
    {
        // Everything gathered here has the style of this range. It must be flushed before a span
        // of another style is appended, or the spans would come out in the wrong order.
        QString plain;
        auto flush = [&] {
            append(plain, style);
            plain.clear();
        };
        qsizetype at = from;
        while (at < end) {
            const QChar c = m_text.at(at);
            // Tested before the depth limit, so an escaped mark loses its backslash at any depth.
            if (c == u'\\' && at + 1 < end && m_text.at(at + 1).isPunct()) {
                plain += m_text.at(at + 1);
                at += 2;
                continue;
            }
            if (depth >= maxDepth) {
                plain += c;
                ++at;
                continue;
            }
            if (c == u'`') {
                // The whole run of backticks is the fence, so a longer one can hold shorter ones:
                // two backticks around a`b give the code a`b. The content is appended as it
                // stands, without a nested parse.
                qsizetype run = 0;
                while (at + run < end && m_text.at(at + run) == u'`')
                    ++run;
                const QString fence(run, u'`');
                const qsizetype close = m_text.indexOf(fence, at + run);
                // The search covers the whole line, so a fence found beyond this range counts as
                // none.
                if (close >= 0 && close + run <= end) {
                    flush();
                    Span code = style;
                    code.code = true;
                    append(m_text.mid(at + run, close - at - run), code);
                    at = close + run;
                } else {
                    plain += fence;
                    at += run;
                }
                continue;
            }
            if (c == u'*' || c == u'_') {
                const bool twice = at + 1 < end && m_text.at(at + 1) == c;
                const QString marker(twice ? 2 : 1, c);
                const qsizetype open = at + marker.size();
                // A marker before a blank stays text, as in 2 * 3, and so does an underscore after
                // a letter or digit, as in snake_case.
                const bool opens = open < end && !isBlank(m_text.at(open)) &&
                                   !(c == u'_' && at > 0 && isWordChar(m_text.at(at - 1)));
                const qsizetype close = opens ? closing(marker, open, end) : -1;
                if (close > open) {
                    flush();
                    Span inner = style;
                    (twice ? inner.bold : inner.italic) = true;
                    // The nested range works on positions in the same string and stops before the
                    // closing marker, so no marker lands in a span.
                    parseRange(open, close, inner, depth + 1);
                    at = close + marker.size();
                } else {
                    plain += marker;
                    at += marker.size();
                }
                continue;
            }
            const bool image = c == u'!' && at + 1 < end && m_text.at(at + 1) == u'[';
            qsizetype bracket = 0;
            qsizetype close = 0;
            if ((c == u'[' || image) && linkAt(image ? at + 1 : at, end, bracket, close)) {
                if (image) {
                    // Never loaded: an image stays as the characters that were written.
                    plain += m_text.mid(at, close + 1 - at);
                } else {
                    flush();
                    const QString target = m_text.mid(bracket + 2, close - bracket - 2).trimmed();
                    Span inner = style;
                    // When the target is refused, the label is still parsed and shown, with the
                    // link style it would have had without these brackets.
                    if (isOpenableLink(target))
                        inner.link = target;
                    parseRange(at + 1, bracket, inner, depth + 1);
                }
                at = close + 1;
                continue;
            }
            plain += c;
            ++at;
        }
        flush();
    }

    // Only a reference: the string must outlive the parser, which holds in parseInline(), where
    // the parser is a temporary.
    const QString &m_text;
    QList<Span> m_spans;
};

} // namespace

QString Line::plainText() const
{
    QString text;
    for (const Span &span : spans)
        text += span.text;
    return text;
}

bool isOpenableLink(const QString &target)
{
    // A mail link opens as one plain address, judged as written: some mail programs attach the files
    // a query names, and percent escapes would hide one.
    static const QString mailto = QStringLiteral("mailto:");
    if (target.startsWith(mailto, Qt::CaseInsensitive)) {
        // The pattern must cover all that follows the prefix, so a question mark, a percent sign
        // or a comma makes the match fail.
        static const QRegularExpression address(QRegularExpression::anchoredPattern(
            QStringLiteral("[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*")));
        return address.match(target.mid(mailto.size())).hasMatch();
    }
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A relative target has no scheme and fails here, as does a web address without a host.
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QList<Span> parseInline(const QString &line)
{
    return InlineParser(line).parse();
}

QList<Line> lines(const QString &text)
{
    QList<Line> result;
    // Empty rows are kept, so each row gives one Line, and empty text gives a single blank one.
    const QStringList rows = text.split(u'\n');
    result.reserve(rows.size());
    for (const QString &row : rows) {
        const QString t = trimBlanks(row);
        Line line;
        if (t.isEmpty()) {
            line.kind = Line::Kind::blank;
        } else if (t.startsWith(u'#')) {
            // One or two hashes make a heading, three or more a small one. No space is needed
            // after them: #tag becomes a heading reading tag.
            line.kind = t.startsWith(QStringLiteral("###")) ? Line::Kind::smallHeading : Line::Kind::heading;
            qsizetype hashes = 0;
            while (hashes < t.size() && t.at(hashes) == u'#')
                ++hashes;
            line.spans = parseInline(trimBlanks(t.mid(hashes)));
        } else if (t.startsWith(QStringLiteral("- ")) || t.startsWith(QStringLiteral("* "))) {
            // The blank after the mark tells a bullet from emphasis: a row starting with ** goes
            // on to the inline parser. A lone dash has lost its blank to the trimming and is
            // ordinary text.
            line.kind = Line::Kind::bullet;
            line.spans = parseInline(t.mid(2));
        } else {
            line.spans = parseInline(t);
        }
        result.append(line);
    }
    return result;
}

} // namespace Zarvel::Markdown
