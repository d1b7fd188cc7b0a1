#pragma once

#include <QWidget>

class QVBoxLayout;

namespace Zarvel {

// The look of every card: the content inset by a padding, as wide as the container offers,
// on the surface colour in a rounded rectangle of radius 10 with a 1-point hairline border.
class Surface : public QWidget
{
    Q_OBJECT

public:
    explicit Surface(int padding, QWidget *parent = nullptr);

    // Wraps any content in a surface.
    static Surface *wrap(QWidget *content, int padding, QWidget *parent = nullptr);

    int padding() const { return m_padding; }
    // The column the content goes into; its margins are the padding.
    QVBoxLayout *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_padding;
    QVBoxLayout *m_body;
};

} // namespace Zarvel
