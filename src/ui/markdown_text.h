#pragma once

#include <QTextBrowser>

namespace Zarvel {

class UrlOpener;

// An AI answer in its small Markdown subset, one block per line: headings, bullet items, blank
// lines and text with bold, italic, code and links. Selectable, as tall as its text, never
// scrolling. The document is built from our own parse: no HTML is read and no resource is loaded.
// Links open only for http, https and mailto, through the URL opener.
class MarkdownText : public QTextBrowser
{
    Q_OBJECT

public:
    explicit MarkdownText(UrlOpener &opener, const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void openLink(const QUrl &url);

    UrlOpener &m_opener;
    QString m_text;
};

} // namespace Zarvel
