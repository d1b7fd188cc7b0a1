#pragma once

#include <QWidget>

namespace Zarvel {

class FlowGrid;

// A row of cards that wraps into as many equal columns as fit; each added widget is one cell.
class CardRow : public QWidget
{
    Q_OBJECT

public:
    CardRow(qreal minimum, qreal spacing, QWidget *parent = nullptr);

    void addCard(QWidget *card);
    FlowGrid *grid() const { return m_grid; }

private:
    FlowGrid *m_grid;
};

} // namespace Zarvel
