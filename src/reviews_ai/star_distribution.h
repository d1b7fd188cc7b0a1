#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <array>

namespace Zarvel {

// One row of the star distribution: "N ★", a bar of its share and its count. The whole row is
// the button; a row outside the filter is drawn faint.
class StarRow : public QAbstractButton
{
    Q_OBJECT

public:
    StarRow(int stars, QWidget *parent = nullptr);
    int stars() const { return m_stars; }
    qsizetype count() const { return m_count; }
    // The bar's share: count ÷ max(total, 1).
    double fraction() const { return m_fraction; }
    void setCount(qsizetype count, qsizetype total);
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_stars;
    qsizetype m_count = 0;
    double m_fraction = 0;
    bool m_dimmed = false;
};

// The five rows from 5 stars down to 1; tapping a row asks for that filter.
class StarDistribution : public QWidget
{
    Q_OBJECT

public:
    explicit StarDistribution(QWidget *parent = nullptr);
    // counts[i] holds the reviews with i + 1 stars.
    void setCounts(const std::array<qsizetype, 5> &counts, qsizetype total, int filter);
    StarRow *row(int stars) const;

Q_SIGNALS:
    void starsClicked(int stars);

private:
    std::array<StarRow *, 5> m_rows{};
};

} // namespace Zarvel
