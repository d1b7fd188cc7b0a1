#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

namespace Zarvel {

// Shows a text in the shared tooltip bubble once the pointer has rested on a widget for
// 0.35 s without moving more than 36 points from where it entered; leaving hides it.
class HoverTip : public QObject
{
    Q_OBJECT

public:
    HoverTip(QWidget *target, const QString &text);
    ~HoverTip() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isHovering() const { return m_hovering; }
    // The rest period after an entry is still running.
    bool isWaiting() const { return m_delay.isActive(); }
    // How long the pointer rests before the tip shows.
    std::chrono::milliseconds restTime() const { return m_delay.intervalAsDuration(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rested();

    QWidget *m_target;
    QString m_text;
    bool m_hovering = false;
    QPoint m_start;
    QTimer m_delay;
};

// The application's own tooltip on a widget; the text is also its accessibility hint.
HoverTip *tip(QWidget *widget, const QString &text);
// Only the accessibility hint: nothing is shown.
void hint(QWidget *widget, const QString &text);

} // namespace Zarvel
