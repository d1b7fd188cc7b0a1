/*
 * A clickable card that is a button with its own painting: child labels show the icon, title and
 * text, while paintEvent() draws the background and edge beneath them. setState() switches the
 * corner between a spinner, a check mark and nothing. The size functions put a floor under the
 * height the layout asks for.
 */
#include "ai_action_card.h"

#include "ui/ds.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int padding = 14;
constexpr int leastHeight = 110;
constexpr qreal radius = 10;
constexpr qreal edgeOpacity = 0.07;
constexpr int symbolSize = 18;
constexpr int spinnerSize = 14;
} // namespace

AIActionCard::AIActionCard(const QString &icon, const QString &title, const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    // The base class does not draw this text; the label below does.
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Lets a parent layout ask heightForWidth(), needed because the wrapped text grows taller as
    // the card narrows.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(8);
    auto *top = new QHBoxLayout;
    auto *symbol = new SymbolLabel(icon, symbolSize);
    symbol->setObjectName(QStringLiteral("actionSymbol"));
    DS::setForeground(symbol, DS::secondary());
    top->addWidget(symbol);
    top->addStretch(1);
    m_spinner = new Spinner(spinnerSize);
    m_spinner->setObjectName(QStringLiteral("actionSpinner"));
    m_spinner->hide();
    m_check = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), spinnerSize);
    m_check->setObjectName(QStringLiteral("answeredSymbol"));
    DS::setForeground(m_check, DS::up());
    m_check->hide();
    top->addWidget(m_spinner);
    top->addWidget(m_check);
    column->addLayout(top);
    auto *name = new QLabel(title);
    name->setFont(DS::font(DS::TextStyle::Headline));
    auto *line = new QLabel(text);
    line->setFont(DS::font(DS::TextStyle::Caption));
    line->setWordWrap(true);
    DS::setForeground(line, DS::secondary());
    column->addWidget(name);
    column->addWidget(line);
    column->addStretch(1);
    // Mouse events pass through the parts to the button, so a click on a label counts as one on
    // the card.
    for (QWidget *part :
         {static_cast<QWidget *>(symbol), static_cast<QWidget *>(name), static_cast<QWidget *>(line),
          static_cast<QWidget *>(m_spinner), static_cast<QWidget *>(m_check)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Running wins: with both flags set the spinner shows alone, and the check mark appears once
// running is false.
void AIActionCard::setState(bool running, bool answered)
{
    m_running = running;
    m_answered = answered;
    m_spinner->setVisible(running);
    m_check->setVisible(!running && answered);
}

int AIActionCard::heightForWidth(int width) const
{
    // A layout height of 84 becomes 110, while 140 stays 140.
    return qMax(leastHeight, layout()->heightForWidth(width));
}

QSize AIActionCard::sizeHint() const
{
    const QSize hint = layout()->sizeHint();
    return {hint.width(), qMax(leastHeight, hint.height())};
}

QSize AIActionCard::minimumSizeHint() const
{
    return {layout()->minimumSize().width(), leastHeight};
}

void AIActionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel of inset centres the one-pixel edge inside the widget: a width of 200 is drawn
    // from 0.5 to 199.5, so the stroke is not cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(shape, palette().color(QPalette::Button));
    // With keyboard focus the edge takes the full highlight colour; the faint opacity applies only
    // without it.
    QColor edge = hasFocus() ? palette().color(QPalette::Highlight) : DS::primary();
    if (!hasFocus())
        edge.setAlphaF(edgeOpacity);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(shape);
}

} // namespace Zarvel
