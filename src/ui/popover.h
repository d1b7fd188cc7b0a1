#pragma once

#include <QPointer>
#include <QWidget>

namespace Zarvel {

// A floating panel under an anchor control, as wide as its content: it closes on a click outside
// it and on Escape. A click on the anchor itself only closes it, so an anchor that toggles the
// panel does not open it again at once.
class Popover : public QWidget
{
    Q_OBJECT

public:
    explicit Popover(QWidget *anchor);

    // Takes ownership; the previous content is deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Shows the panel under the anchor's bounds, kept on the anchor's screen.
    void popUp();

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *m_anchor;
    QPointer<QWidget> m_content;
};

} // namespace Zarvel
