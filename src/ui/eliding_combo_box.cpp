/*
 * Paints the closed box itself in order to shorten the label before the style draws it.
 * paintEvent() and shownText() both go through elided(), which measures the style's edit field for
 * the box's present size.
 */
#include "eliding_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace Zarvel {

namespace {
// The style draws the label a pixel inside the field on each side, and an icon with a gap after it.
constexpr int labelInset = 2;
constexpr int iconGap = 4;
} // namespace

QString ElidingComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return elided(option);
}

QString ElidingComboBox::elided(const QStyleOptionComboBox &option) const
{
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int width = field.width() - labelInset;
    // With an icon 16 wide, a field of 100 leaves 100 - 2 - 16 - 4 = 78 for the text; a very
    // narrow field can go below zero, hence the floor that follows.
    if (!option.currentIcon.isNull())
        width -= option.iconSize.width() + iconGap;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, width));
}

void ElidingComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Done before elided(), so that a long placeholder is shortened too.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    option.currentText = elided(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Zarvel
