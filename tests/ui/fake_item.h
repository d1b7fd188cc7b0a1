#pragma once

#include <QLayoutItem>

// A layout child for geometry tests: its height may depend on the width it is offered
// (height = area / width), and it records where it was placed.
class FakeItem : public QLayoutItem
{
public:
    explicit FakeItem(QSize size, int area = 0, bool expanding = false)
        : m_size(size), m_area(area), m_expanding(expanding)
    {
    }

    QSize sizeHint() const override { return m_size; }
    QSize minimumSize() const override { return {0, 0}; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override
    {
        return m_expanding ? Qt::Horizontal | Qt::Vertical : Qt::Horizontal;
    }
    bool isEmpty() const override { return false; }
    bool hasHeightForWidth() const override { return m_area > 0; }
    int heightForWidth(int width) const override { return m_area / width; }
    void setGeometry(const QRect &rect) override { m_geometry = rect; }
    QRect geometry() const override { return m_geometry; }

private:
    QSize m_size;
    int m_area;
    bool m_expanding;
    QRect m_geometry;
};
