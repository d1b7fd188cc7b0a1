/*
 * Builds a fixed-size row of an optional symbol and a text, and paints a faint rounded background
 * of the same tint behind it. The constructor settles everything, including the accessible name.
 * text() and icon() read back from the child widgets, while the tint is kept as a member for
 * paintEvent().
 */
#include "badge.h"

#include "accessible.h"

#include "ds.h"
#include "symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {
constexpr qreal textSize = 11;
constexpr int iconSize = 9;
constexpr int itemSpacing = 3;
constexpr int horizontalPadding = 6;
constexpr int verticalPadding = 2;
constexpr qreal cornerRadius = 4;
constexpr float backgroundOpacity = 0.12f;
} // namespace

Badge::Badge(const QString &text, const QColor &tint, const QString &icon, QWidget *parent)
    : QWidget(parent), m_tint(tint), m_text(new QLabel(text, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(itemSpacing);
    // Without an icon name no symbol is created and m_icon stays null, which icon() reports as an
    // empty string.
    if (!icon.isEmpty()) {
        m_icon = new SymbolLabel(icon, iconSize, this);
        m_icon->setObjectName(QStringLiteral("badgeSymbol"));
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    m_text->setObjectName(QStringLiteral("badgeLabel"));
    // Markup in the text is shown as typed instead of being interpreted.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(DS::monospacedDigits(DS::font(textSize, QFont::Medium)));
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    // Set once on the badge; neither child is given a colour of its own here.
    DS::setForeground(this, tint);
    // A layout with room to spare must not stretch the badge, since the background fills its whole
    // rectangle.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Accessible::setRole(this, QAccessible::StaticText);
    setAccessibleName(text);
}

QString Badge::text() const
{
    return m_text->text();
}

QString Badge::icon() const
{
    return m_icon ? m_icon->symbol() : QString();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = m_tint;
    // Scales the tint's own alpha instead of replacing it: an opaque tint gives 0.12, a
    // half-transparent one 0.06.
    background.setAlphaF(background.alphaF() * backgroundOpacity);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, background);
}

} // namespace Zarvel
