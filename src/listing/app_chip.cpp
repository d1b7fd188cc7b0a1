/*
 * A checkable capsule button made of an app's icon and name. Child widgets draw the icon and the
 * text, while paintEvent() draws only the capsule behind them and the focus ring, from the
 * button's checked and focus state.
 */
#include "app_chip.h"

#include "ui/ds.h"
#include "widgets/app_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zarvel {

namespace {
constexpr int chipIconSize = 18;
constexpr double pickedOpacity = 0.15;
constexpr double idleOpacity = 0.05;
} // namespace

AppChip::AppChip(Http::Client &http, qint64 appId, const QString &iconUrl, const QString &name,
                 QWidget *parent)
    : QAbstractButton(parent), m_appId(appId)
{
    setObjectName(QStringLiteral("appChip"));
    setCheckable(true);
    // Never painted here, as the label shows the name; it gives the button its text for
    // accessibility.
    setText(name);
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    row->addWidget(new AppIcon(http, iconUrl, chipIconSize));
    QLabel *label = DS::plainLabel(QStringLiteral("chipLabel"), name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label);
    // Runs once the row holds its widgets, so that presses on the icon or label reach the button
    // itself.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize AppChip::sizeHint() const
{
    return layout()->sizeHint();
}

void AppChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    QColor fill = isChecked() ? accent : DS::primary();
    fill.setAlphaF(isChecked() ? pickedOpacity : idleOpacity);
    painter.setBrush(fill);
    painter.setPen(isChecked() ? QPen(accent, 1) : Qt::NoPen);
    // Half a pixel in on each side keeps the 1-pixel outline inside the widget: a height of 28
    // gives a box of 27 and a radius of 13.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    if (hasFocus()) {
        painter.setPen(QPen(accent, 2));
        painter.setBrush(Qt::NoBrush);
        // The radius shrinks by the same 1 as the box, which keeps the ring parallel to the
        // capsule.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), box.height() / 2 - 1, box.height() / 2 - 1);
    }
}

} // namespace Zarvel
