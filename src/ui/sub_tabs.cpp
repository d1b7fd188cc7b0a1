/*
 * Builds a row of checkable buttons in an exclusive group, where a button's id is the index of its
 * item in m_items. A click reaches the lambda through idClicked, which records the id in m_current
 * and emits selectionChanged if it differs from the last one. setSelection() checks the button
 * directly and updates m_current itself, so it stays silent. An index of -1 stands for no
 * selection throughout.
 */
#include "sub_tabs.h"

#include "accessible.h"
#include "ds.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 24;
constexpr int verticalPadding = 8;

// Segments share their borders; the outer corners are rounded.
QString segmentStyle()
{
    // The ARGB form keeps the colour's alpha, which the default name() leaves out.
    const QString hairline = DS::hairline().name(QColor::HexArgb);
    return QStringLiteral(
               "QToolButton { border: 1px solid %1; border-left-width: 0; padding: 3px 12px;"
               " background: palette(base); }"
               "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"
               "QToolButton[segment=\"first\"] { border-left-width: 1px; border-top-left-radius: 6px;"
               " border-bottom-left-radius: 6px; }"
               "QToolButton[segment=\"last\"] { border-top-right-radius: 6px;"
               " border-bottom-right-radius: 6px; }"
               "QToolButton[segment=\"only\"] { border-left-width: 1px; border-radius: 6px; }")
        .arg(hairline);
}
} // namespace

SubTabs::SubTabs(const QStringList &items, const std::function<QString(const QString &)> &title,
                 QWidget *parent)
    : QWidget(parent), m_items(items), m_control(new QWidget(this)), m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);

    QWidget *control = m_control;
    control->setObjectName(QStringLiteral("segmentedControl"));
    control->setStyleSheet(segmentStyle());
    // A tab list of page tabs to assistive technology, whose press action clicks.
    Accessible::setRole(control, QAccessible::PageTabList);
    auto *segments = new QHBoxLayout(control);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *segment = new QToolButton(control);
        segment->setObjectName(QStringLiteral("segmentButton"));
        // Before anything that tells assistive technology about the button.
        Accessible::setRole(segment, QAccessible::PageTab);
        segment->setText(title(items[i]));
        segment->setCheckable(true);
        segment->setProperty("item", items[i]);
        // The style sheet selects on this property, and Qt does not restyle a widget by itself
        // when a property changes later, so it is set while the button is being built. A single
        // item is also the first, hence the test for it comes before. Of three items the middle
        // one gets no property and keeps the base rule.
        if (items.size() == 1)
            segment->setProperty("segment", QStringLiteral("only"));
        else if (i == 0)
            segment->setProperty("segment", QStringLiteral("first"));
        else if (i == items.size() - 1)
            segment->setProperty("segment", QStringLiteral("last"));
        // The explicit id matters: left to itself the group hands out negative ids, which could
        // not serve as indexes.
        m_group->addButton(segment, int(i));
        segments->addWidget(segment);
    }
    // Never stretched or squeezed: a narrow window does not shorten the labels.
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(control);
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // idClicked follows a click but not setChecked(). It also comes when the chosen segment is
    // clicked again, which the comparison filters out.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == m_current)
            return;
        m_current = id;
        Q_EMIT selectionChanged(m_items.value(id));
    });
}

void SubTabs::setCompactWidth(int width)
{
    layout()->setContentsMargins(0, 0, 0, 0);
    // The titles set the lower limit: asked for 200 when the hint is 230, the control gets 230.
    m_control->setFixedWidth(std::max(width, m_control->sizeHint().width()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString SubTabs::selection() const
{
    // With nothing checked the id is -1, and value() answers an index out of range with an empty
    // string.
    return m_items.value(m_group->checkedId());
}

void SubTabs::setSelection(const QString &item)
{
    // If an item occurs twice, the first one is chosen.
    const int index = int(m_items.indexOf(item));
    if (index < 0) {
        // An exclusive group keeps one button checked; let it go to show no selection.
        m_group->setExclusive(false);
        for (QAbstractButton *button : m_group->buttons())
            button->setChecked(false);
        m_group->setExclusive(true);
    } else {
        m_group->button(index)->setChecked(true);
    }
    // Without this, after a move from segment 0 to 2 made here, a click on 0 would look like no
    // change and emit nothing.
    m_current = index;
}

} // namespace Zarvel
