/*
 * Turns the application's palette and font, with a few fixed colours, into values that widgets
 * style themselves with. up(), down() and caution() are constants; the other colours are computed
 * from the palette on each call, so a caller that stores one keeps the old shade after a palette
 * change. The text styles all end in font(pixels, weight), and setForeground() applies a colour
 * through a widget's own palette.
 */
#include "ds.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Zarvel::DS {

QColor surface()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor canvas()
{
    return QGuiApplication::palette().color(QPalette::Window);
}

QColor hairline()
{
    QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    // A faint share of the text colour, so the line comes out dark on a light palette and light on
    // a dark one.
    color.setAlphaF(0.08f);
    return color;
}

QColor up()
{
    static const QColor green = QColor::fromRgb(52, 199, 89);
    return green;
}

QColor down()
{
    static const QColor red = QColor::fromRgb(255, 59, 48);
    return red;
}

QColor caution()
{
    static const QColor orange = QColor::fromRgb(255, 149, 0);
    return orange;
}

namespace {
// A point of the interface is a logical pixel; Qt sizes fonts in points of 1/72 inch at 96 dpi.
constexpr qreal pointsPerPixel = 72.0 / 96.0;
} // namespace

QFont font(qreal pixels, QFont::Weight weight)
{
    QFont f = QApplication::font();
    // 13 pixels become 13 * 0.75 = 9.75 points, hence the setter that takes fractions.
    f.setPointSizeF(pixels * pointsPerPixel);
    f.setWeight(weight);
    return f;
}

QFont font(TextStyle style)
{
    switch (style) {
    case TextStyle::LargeTitle:
        return font(26);
    case TextStyle::Title:
        return font(22);
    case TextStyle::Title2:
        return font(17);
    case TextStyle::Title3:
        return font(15);
    case TextStyle::Headline:
        return font(13, QFont::Bold);
    case TextStyle::Body:
        return font(13);
    case TextStyle::Callout:
        return font(12);
    case TextStyle::Subheadline:
        return font(11);
    case TextStyle::Caption:
    case TextStyle::Caption2:
        return font(10);
    }
    // Reached only by a value outside the enumeration, as the switch returns for every named
    // style.
    return font(13);
}

QFont boldFont(TextStyle style)
{
    QFont f = font(style);
    f.setBold(true);
    return f;
}

QFont monospaced(const QFont &base)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in points reports a pixel size of -1 and the other way round, so the size is
    // copied in the unit that `base` was set in.
    if (base.pixelSize() > 0)
        fixed.setPixelSize(base.pixelSize());
    else
        fixed.setPointSizeF(base.pointSizeF());
    fixed.setWeight(base.weight());
    fixed.setItalic(base.italic());
    return fixed;
}

QFont monospaced(TextStyle style)
{
    return monospaced(font(style));
}

QFont monospacedDigits(const QFont &base)
{
    const QFontMetricsF metrics(base);
    const qreal zero = metrics.horizontalAdvance(u'0');
    bool even = true;
    // One digit that differs from zero is enough to change the face; the fuzzy comparison absorbs
    // rounding in the advances.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        even = even && qFuzzyCompare(metrics.horizontalAdvance(QChar(digit)), zero);
    return even ? base : monospaced(base);
}

QColor primary()
{
    return QApplication::palette().color(QPalette::WindowText);
}

QColor secondary()
{
    QColor color = primary();
    color.setAlphaF(0.55f);
    return color;
}

QColor tertiary()
{
    QColor color = primary();
    color.setAlphaF(0.3f);
    return color;
}

void setForeground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Three roles, because labels take their text colour from WindowText, entry fields from Text
    // and buttons from ButtonText. The other roles keep the widget's present colours.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QLabel *plainLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *plainLabel(const QString &objectName, const QFont &font, QWidget *parent)
{
    QLabel *label = plainLabel(objectName, QString(), parent);
    label->setFont(font);
    return label;
}

} // namespace Zarvel::DS
