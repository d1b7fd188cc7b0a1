#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QPropertyAnimation;
class QWidget;

namespace Zarvel {

class TipBubble;

// The one floating tooltip window of the process: shows a bubble next to the pointer and
// hides it when the application loses focus or the pointer moves more than 36 points away.
class TipPanel : public QObject
{
    Q_OBJECT

public:
    static TipPanel &shared();
    // Hides the shared tip if the panel exists, without creating it.
    static void hideShared();
    ~TipPanel() override;

    // Shows the text next to the current pointer position; does nothing without a screen.
    void show(const QString &text);
    // Stops the watcher and takes the bubble off the screen; harmless when nothing shows.
    void hide();

    bool isShowing() const;
    // The floating window and the bubble it holds.
    QWidget *panel() const { return m_panel; }
    TipBubble *bubble() const { return m_bubble; }
    QPoint anchor() const { return m_anchor; }
    // The repeating check that hides the tip; active while a tip shows.
    const QTimer *watcher() const { return &m_watcher; }

private:
    TipPanel();
    void watch();

    QWidget *m_panel;
    TipBubble *m_bubble;
    QPropertyAnimation *m_fade;
    QPoint m_anchor;
    QTimer m_watcher;
};

} // namespace Zarvel
