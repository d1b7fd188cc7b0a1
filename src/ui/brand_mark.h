#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QPainter;

namespace Zarvel {

// The logo: a lime peak with a white cap before a duller one, on a dark green rounded square.
// Drawn from our own vector shapes at any size.
class BrandMark : public QWidget
{
    Q_OBJECT

public:
    explicit BrandMark(int size, QWidget *parent = nullptr);

    int markSize() const { return m_size; }
    QSize sizeHint() const override { return {m_size, m_size}; }

    // Draws the mark into the square `side` x `side` at the painter's origin.
    static void draw(QPainter &painter, qreal side);
    // The sides, in pixels, a desktop asks an application icon for.
    static QList<int> iconSizes();
    // The mark at each of those sides: the windows' icon.
    static QIcon icon();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
};

} // namespace Zarvel
