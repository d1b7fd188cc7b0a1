#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVBoxLayout;
class QVariantAnimation;

namespace Zarvel {

// The branded cover of a new main window: a green gradient with the mark, the name and the slogan,
// rising into view as it appears.
class SplashView : public QWidget
{
    Q_OBJECT

public:
    explicit SplashView(QWidget *parent = nullptr);

    // Ends the entrance where it would end and drops its fade: a fade of the whole splash may then
    // wrap it, as graphics effects do not nest.
    void settle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_stack;
    QVBoxLayout *m_column;
    QPointer<QGraphicsOpacityEffect> m_fade;
    QPointer<QVariantAnimation> m_entrance;
    bool m_appeared = false;
};

// Wraps a main window's content and covers it with the splash for 1.4 s after it first appears,
// then fades the splash out over 0.35 s. The content is built and live underneath the whole time.
class SplashGate : public QWidget
{
    Q_OBJECT

public:
    static constexpr int shownMs = 1400;
    static constexpr int fadeMs = 350;

    explicit SplashGate(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // The splash while it is on screen or fading; null once it is gone.
    SplashView *splash() const { return m_splash; }
    bool isDone() const { return m_splash == nullptr; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void dismiss();

    QWidget *m_content;
    QPointer<SplashView> m_splash;
    QTimer *m_timer;
    bool m_started = false;
};

} // namespace Zarvel
