#include "ds.h"

#include <QGuiApplication>
#include <QPalette>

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

} // namespace Zarvel::DS
