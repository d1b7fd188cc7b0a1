/*
 * Covers a window's content with a splash for a set time, then fades it away. SplashGate keeps the
 * content in its layout and lays a SplashView over it; the first show starts the timer, and the
 * timeout calls dismiss(). SplashView plays its own entrance on its first show, raising and fading
 * in the stack of mark, titles and lock line. settle() jumps to the end of that entrance, and
 * dismiss() relies on it before fading the whole splash.
 */
#include "splash_gate.h"

#include "core/l10n.h"
#include "ui/brand_mark.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace Zarvel {

namespace {
constexpr int markSize = 72;
constexpr int stackSpacing = 18;
constexpr int titleSpacing = 6;
constexpr int lockSpacing = 8;
constexpr int lockSize = 14;
constexpr int rise = 8;
constexpr int appearMs = 400;

const QColor lime = QColor::fromRgbF(0.776f, 0.957f, 0.196f);

QLabel *coloured(QLabel *label, const QColor &color)
{
    // Changes a copy of the label's palette and sets it back, then returns the label so that the
    // call can wrap its creation.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}
} // namespace

SplashView::SplashView(QWidget *parent)
    : QWidget(parent), m_stack(new QWidget(this)), m_column(new QVBoxLayout(this)),
      m_fade(new QGraphicsOpacityEffect(m_stack))
{
    setObjectName(QStringLiteral("splashView"));
    auto *stack = new QVBoxLayout(m_stack);
    stack->setSpacing(stackSpacing);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(new BrandMark(markSize, m_stack), 0, Qt::AlignHCenter);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(titleSpacing);
    QLabel *name = coloured(new QLabel(tx("Zarvel"), m_stack), Qt::white);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setFont(DS::font(34, QFont::DemiBold));
    titles->addWidget(name, 0, Qt::AlignHCenter);
    QColor dimWhite(Qt::white);
    dimWhite.setAlphaF(0.75f);
    QLabel *slogan = coloured(new QLabel(tx("App Store'da doruğa çık."), m_stack), dimWhite);
    slogan->setObjectName(QStringLiteral("sloganLabel"));
    slogan->setFont(DS::font(DS::TextStyle::Title3));
    titles->addWidget(slogan, 0, Qt::AlignHCenter);
    stack->addLayout(titles);

    auto *lockRow = new QHBoxLayout;
    lockRow->setSpacing(titleSpacing);
    auto *lock = new SymbolLabel(QStringLiteral("lock.shield"), lockSize, m_stack);
    QPalette limePalette = lock->palette();
    limePalette.setColor(QPalette::WindowText, lime);
    lock->setPalette(limePalette);
    lockRow->addWidget(lock);
    QLabel *local = coloured(new QLabel(tx("Tamamen bu bilgisayarda çalışır"), m_stack), lime);
    local->setObjectName(QStringLiteral("localLabel"));
    local->setFont(DS::font(DS::TextStyle::Callout));
    lockRow->addWidget(local);
    // This comes on top of the layout's own spacing, so the lock line sits 18 + 8 = 26 points
    // below the titles.
    stack->addSpacing(lockSpacing);
    stack->addLayout(lockRow);
    stack->setAlignment(lockRow, Qt::AlignHCenter);

    m_fade->setOpacity(0);
    // The stack takes ownership of the effect, and at opacity 0 it stays invisible until the
    // entrance runs.
    m_stack->setGraphicsEffect(m_fade);
    m_column->addStretch(1);
    m_column->addWidget(m_stack, 0, Qt::AlignHCenter);
    m_column->addStretch(1);
    // Starts 8 points low; the entrance lifts it into the centre.
    m_column->setContentsMargins(0, 2 * rise, 0, 0);
}

void SplashView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window can be shown again, for instance after being minimised; the entrance plays only
    // once.
    if (m_appeared)
        return;
    m_appeared = true;
    m_entrance = new QVariantAnimation(this);
    m_entrance->setStartValue(0.0);
    m_entrance->setEndValue(1.0);
    m_entrance->setDuration(appearMs);
    m_entrance->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double shown = value.toDouble();
        if (m_fade)
            m_fade->setOpacity(shown);
        // The equal stretches above and below share the remaining height, so a top margin moves
        // the stack by half its size, hence the factor 2. At 0.5 the margin is 8 and the stack
        // sits 4 points below the centre.
        m_column->setContentsMargins(0, qRound(2 * rise * (1 - shown)), 0, 0);
    });
    connect(m_entrance, &QVariantAnimation::finished, this, &SplashView::settle);
    m_entrance->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashView::settle()
{
    // Settling before the first show also counts as having appeared, so no entrance starts later.
    m_appeared = true;
    if (m_entrance)
        m_entrance->stop();
    m_column->setContentsMargins(0, 0, 0, 0);
    // Fully shown needs no effect; removing it deletes it.
    m_stack->setGraphicsEffect(nullptr);
}

void SplashView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient is built from the current rectangle at each paint, so it runs from corner to
    // corner at any size.
    QLinearGradient back(rect().topLeft(), rect().bottomRight());
    back.setColorAt(0, QColor::fromRgbF(0.055f, 0.165f, 0.137f));
    back.setColorAt(1, QColor::fromRgbF(0.12f, 0.32f, 0.25f));
    painter.fillRect(rect(), back);
}

SplashGate::SplashGate(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content), m_splash(new SplashView(this)), m_timer(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    // The splash became a child before the content joined through the layout, so it would lie
    // underneath without this.
    m_splash->raise();
    m_timer->setObjectName(QStringLiteral("splashTimer"));
    m_timer->setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(shownMs);
    connect(m_timer, &QTimer::timeout, this, &SplashGate::dismiss);
}

void SplashGate::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The splash is not in the layout, so its size has to follow the gate's here.
    if (m_splash)
        m_splash->setGeometry(rect());
}

void SplashGate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Counted from the first time the window's content appears, once per window.
    if (m_splash && !m_started) {
        m_started = true;
        m_timer->start();
    }
}

void SplashGate::dismiss()
{
    if (!m_splash)
        return;
    // Brings the stack to its final place and removes its effect first, so the fade starts from a
    // finished picture and the two effects never run together.
    m_splash->settle();
    auto *effect = new QGraphicsOpacityEffect(m_splash);
    m_splash->setGraphicsEffect(effect);
    // Effect and animation both belong to the splash, so they go when it goes.
    auto *fade = new QPropertyAnimation(effect, "opacity", m_splash);
    fade->setObjectName(QStringLiteral("splashFade"));
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(fadeMs);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    // The signal comes from an animation that the splash owns, so the deletion waits for the event
    // loop instead of destroying the sender in the middle of its own signal.
    connect(fade, &QPropertyAnimation::finished, m_splash, &QObject::deleteLater);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Zarvel
