#pragma once

#include <QTimer>
#include <QWidget>

namespace Zarvel {

// An indeterminate progress indicator: a turning arc in the text colour, `size` points square. It
// turns only while shown.
class Spinner : public QWidget
{
    Q_OBJECT

public:
    explicit Spinner(int size = 16, QWidget *parent = nullptr);

    bool isSpinning() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return {m_size, m_size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_size;
    int m_angle = 0;
    QTimer m_timer;
};

} // namespace Zarvel
