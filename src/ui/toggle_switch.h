#pragma once

#include <QCheckBox>

namespace Zarvel {

// A check box drawn as a small switch: a capsule track, in the accent colour when on, whose knob
// sits at the right when on, then the label. The whole of it takes clicks.
class ToggleSwitch : public QCheckBox
{
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString &text, QWidget *parent = nullptr);

    // Where the track lies in the widget.
    QRect trackRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Zarvel
