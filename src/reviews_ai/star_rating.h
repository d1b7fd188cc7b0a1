#pragma once

#include <QWidget>

namespace Zarvel {

// Five stars, the first `rating` filled; red below three stars, orange from three on.
class StarRating : public QWidget
{
    Q_OBJECT

public:
    explicit StarRating(int rating, QWidget *parent = nullptr);
    int rating() const { return m_rating; }
    // Symbol names left to right, for tests.
    QStringList symbols() const;

private:
    int m_rating;
};

} // namespace Zarvel
