#pragma once

#include <QLayout>

namespace Zarvel {

// Children at their natural sizes, left to right, wrapping into rows; a child never starts a
// new row while it would be the first of its row, so one wider than the limit overflows.
class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(qreal spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    qreal gap() const { return m_spacing; }
    // The size needed within a width limit (of the contents, margins excluded).
    QSizeF sizeWithin(qreal limit) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> m_items;
    qreal m_spacing;
};

} // namespace Zarvel
