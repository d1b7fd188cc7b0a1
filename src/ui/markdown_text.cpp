/*
 * Turns a Markdown text into a formatted document and has the widget ask for the height that
 * document needs. Setting the text parses it into lines, each of which becomes one block with its
 * spans as formatted runs. The height for a width is measured on the same document, and both size
 * hints and the resize handler rest on that measure. A clicked link comes back as a signal and is
 * checked before the opener gets it.
 */
#include "markdown_text.h"

#include "ds.h"
#include "markdown.h"
#include "url_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace Zarvel {

namespace {
constexpr qreal lineSpacing = 6;
constexpr qreal blankHeight = 2;
constexpr qreal headingSpace = 4;
constexpr qreal bulletIndent = 14;

QTextCharFormat spanFormat(const Markdown::Span &span, const QFont &base)
{
    QTextCharFormat format;
    QFont font = base;
    if (span.code)
        font = DS::monospaced(base);
    // Weight comes after the monospaced switch, which replaces the font. It is set for bold spans
    // only, so a plain span in a heading keeps the heading's weight.
    if (span.bold)
        font.setWeight(QFont::Bold);
    font.setItalic(span.italic);
    format.setFont(font);
    if (!span.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(span.link);
        format.setFontUnderline(true);
        format.setForeground(QPalette().color(QPalette::Link));
    }
    return format;
}
} // namespace

MarkdownText::MarkdownText(UrlOpener &opener, const QString &text, QWidget *parent)
    : QTextBrowser(parent), m_opener(opener)
{
    setObjectName(QStringLiteral("markdownText"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    document()->setDocumentMargin(0);
    connect(this, &QTextBrowser::anchorClicked, this, &MarkdownText::openLink);
    setText(text);
}

// Hides QTextEdit::setText, which would guess whether the text is HTML; this one keeps the source
// and rebuilds the whole document.
void MarkdownText::setText(const QString &text)
{
    m_text = text;
    build();
}

void MarkdownText::build()
{
    QTextDocument *doc = document();
    doc->clear();
    const QFont body = DS::font(DS::TextStyle::Body);
    doc->setDefaultFont(body);
    QFont heading = DS::font(DS::TextStyle::Title3);
    heading.setWeight(QFont::Bold);
    QFont smallHeading = DS::font(DS::TextStyle::Headline);

    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    const QList<Markdown::Line> lines = Markdown::lines(m_text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const Markdown::Line &line = lines.at(index);
        QTextBlockFormat block;
        block.setBottomMargin(index + 1 < lines.size() ? lineSpacing : 0);
        QFont font = body;
        switch (line.kind) {
        case Markdown::Line::Kind::blank:
            block.setLineHeight(blankHeight, QTextBlockFormat::FixedHeight);
            break;
        case Markdown::Line::Kind::heading:
            block.setTopMargin(headingSpace);
            font = heading;
            break;
        case Markdown::Line::Kind::smallHeading:
            block.setTopMargin(headingSpace);
            font = smallHeading;
            break;
        case Markdown::Line::Kind::bullet:
            block.setLeftMargin(bulletIndent);
            // The first line starts at 14 - 14 = 0, where the dot stands; the tab stop, set to the
            // same 14 below, carries the text to where wrapped lines start.
            block.setTextIndent(-bulletIndent);
            break;
        case Markdown::Line::Kind::text:
            break;
        }
        block.setProperty(QTextFormat::UserProperty, int(line.kind));
        // A cleared document still has one empty block. The first line takes it over, as inserting
        // would leave an empty block on top.
        if (index == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        QTextCharFormat plain;
        plain.setFont(font);
        cursor.setBlockCharFormat(plain);
        if (line.kind == Markdown::Line::Kind::bullet) {
            QTextCharFormat dot = plain;
            dot.setForeground(DS::secondary());
            cursor.insertText(QStringLiteral("•\t"), dot);
        }
        for (const Markdown::Span &span : line.spans)
            cursor.insertText(span.text, spanFormat(span, font));
    }
    cursor.endEditBlock();
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(bulletIndent);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    setAccessibleName(doc->toPlainText());
    updateGeometry();
}

// Lays the document out at the asked width, reads its height and puts the old text width back,
// since this is also the document on screen.
int MarkdownText::heightForWidth(int width) const
{
    const int margins = contentsMargins().left() + contentsMargins().right();
    QTextDocument *doc = document();
    const qreal old = doc->textWidth();
    // At least 1: a text width of -1 would turn wrapping off and give too small a height.
    doc->setTextWidth(qMax(1, width - margins));
    const int height = qCeil(doc->size().height());
    doc->setTextWidth(old);
    return height + contentsMargins().top() + contentsMargins().bottom();
}

QSize MarkdownText::sizeHint() const
{
    const int width = qMax(QTextBrowser::sizeHint().width(), this->width());
    return {QTextBrowser::sizeHint().width(), heightForWidth(width)};
}

// The width may shrink to nothing but the height may not: with the scroll bars off, text below the
// edge would be cut off.
QSize MarkdownText::minimumSizeHint() const
{
    return {0, heightForWidth(width())};
}

QVariant MarkdownText::loadResource(int, const QUrl &)
{
    // Nothing in an answer is fetched, whatever it names.
    return {};
}

void MarkdownText::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    // A new width can wrap the text differently. The layout is asked again only when the height no
    // longer fits, so resizing settles.
    const int wanted = heightForWidth(width());
    if (wanted != height())
        updateGeometry();
}

void MarkdownText::openLink(const QUrl &url)
{
    // Judged as it will be handed on, escapes and all.
    if (Markdown::isOpenableLink(url.toString(QUrl::FullyEncoded)))
        m_opener.open(url);
}

} // namespace Zarvel
