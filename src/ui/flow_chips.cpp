/*
 * Builds a wrapping set of buttons from a list of strings. Each setItems() call empties the layout
 * and creates the buttons anew, and a click emits the string its button was made from.
 */
#include "flow_chips.h"

#include "ds.h"
#include "flow_layout.h"
#include "icons.h"
#include "ui/clear_layout.h"

#include <QToolButton>

namespace Zarvel {

namespace {
constexpr qreal chipSpacing = 6;
constexpr qreal chipTextSize = 11;
constexpr int chipIconSize = 10;
} // namespace

FlowChips::FlowChips(const QStringList &items, QWidget *parent)
    : QWidget(parent), m_flow(new FlowLayout(chipSpacing, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setItems(items);
}

void FlowChips::setItems(const QStringList &items)
{
    m_items = items;
    clearLayout(m_flow);
    for (const QString &text : items) {
        auto *chip = new QToolButton(this);
        chip->setObjectName(QStringLiteral("chipButton"));
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setFont(DS::font(chipTextSize));
        chip->setIconSize({chipIconSize, chipIconSize});
        Icons::apply(chip, QStringLiteral("plus"), DS::primary());
        // Data, not markup: an ampersand would otherwise mark a shortcut letter.
        chip->setText(QString(text).replace(u'&', QStringLiteral("&&")));
        chip->setProperty("item", text);
        // The lambda holds its own copy of the text, so the signal carries the item as given,
        // without the doubled ampersands of the label.
        connect(chip, &QToolButton::clicked, this, [this, text] { Q_EMIT tapped(text); });
        m_flow->addWidget(chip);
    }
}

} // namespace Zarvel
