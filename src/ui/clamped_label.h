#pragma once

#include <QStringList>
#include <QWidget>

namespace Zarvel {

// Plain text that wraps onto at most `maxLines` lines and ends in an ellipsis when more
// would be needed; with one line it never wraps. In a taller box the lines stand in the middle.
class ClampedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ClampedLabel(const QString &text = {}, int maxLines = 1, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int maxLines() const { return m_maxLines; }

    // The lines drawn at a width, the last one elided when the text does not fit.
    QStringList linesFor(int width) const;
    QStringList shownLines() const { return linesFor(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_maxLines;
};

} // namespace Zarvel
