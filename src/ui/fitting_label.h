#pragma once

#include <QWidget>

namespace Zarvel {

// One line of plain text that shrinks to fit its width, down to `minimumScale` of its font
// size, and is truncated with an ellipsis only below that.
class FittingLabel : public QWidget
{
    Q_OBJECT

public:
    explicit FittingLabel(const QString &text = {}, qreal minimumScale = 0.6, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // How the text is drawn at a width: its scale and whether it is cut.
    qreal scaleFor(int width) const;
    bool isTruncatedAt(int width) const;
    qreal currentScale() const { return scaleFor(width()); }
    bool isTruncated() const { return isTruncatedAt(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal naturalWidth() const;

    QString m_text;
    qreal m_minimumScale;
};

} // namespace Zarvel
