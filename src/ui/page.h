#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace Zarvel {

// The scrolling container of a section: the caller's sections one under the other, 16 points
// apart, in a column of at most 1200 points (24 points of padding included) centred on the
// canvas colour.
class Page : public QScrollArea
{
    Q_OBJECT

public:
    explicit Page(QWidget *parent = nullptr);

    void addSection(QWidget *section);
    // The centred column that holds the sections.
    QWidget *column() const { return m_column; }

private:
    QWidget *m_column;
    QVBoxLayout *m_sections;
};

} // namespace Zarvel
