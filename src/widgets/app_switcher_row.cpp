/*
 * Lays out one app of the switcher's list: icon, name, keyword count and, at the end, either a
 * check mark or a remove button. The row changes no data; it reports clicks, pointer moves and
 * menu choices as signals, and its owner acts on them. Hover works the same way: the row announces
 * enter and leave, and the owner calls back to swap the mark and the button.
 */
#include "app_switcher_row.h"

#include "app_icon.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/symbol_label.h"

#include "core/l10n.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Zarvel {

namespace {
constexpr int appIconSize = 22;
constexpr int itemSpacing = 8;
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 5;
constexpr int markSize = 10;
} // namespace

// Takes what it needs from the app and keeps just the id, so the row does not follow later
// changes; its owner makes a new row instead.
AppSwitcherRow::AppSwitcherRow(Http::Client &http, const TrackedApp &app, qsizetype keywordCount,
                               bool selected, QWidget *parent)
    : QAbstractButton(parent), m_appId(app.id), m_selected(selected), m_remove(new QToolButton),
      m_check(new SymbolLabel(QStringLiteral("checkmark"), markSize))
{
    setObjectName(QStringLiteral("appRowButton"));
    // The button has no text of its own because the name is in a child label, so assistive tools
    // get it from here.
    setAccessibleName(app.name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(itemSpacing);
    row->addWidget(new AppIcon(http, app.iconURL.value_or(QString()), appIconSize));
    auto *name = new ClampedLabel(app.name, 1);
    name->setObjectName(QStringLiteral("nameLabel"));
    row->addWidget(name, 1);
    auto *count = new QLabel(fill(tx("%lld"), qint64(keywordCount)));
    count->setObjectName(QStringLiteral("keywordCountLabel"));
    count->setTextFormat(Qt::PlainText);
    count->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
    DS::setForeground(count, DS::secondary());
    row->addWidget(count);

    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_remove->setAutoRaise(true);
    // Pressing the button leaves the keyboard focus where it is, and Tab does not stop at a
    // control that is hidden most of the time.
    m_remove->setFocusPolicy(Qt::NoFocus);
    m_remove->setIconSize({markSize, markSize});
    m_remove->setAccessibleName(tx("Uygulamayı kaldır"));
    Icons::apply(m_remove, QStringLiteral("trash"), DS::down());
    tip(m_remove, tx("Uygulamayı kaldır"));
    // Starts hidden, matching a row without the pointer on it; setHovered() shows it.
    m_remove->hide();
    row->addWidget(m_remove);
    m_check->setObjectName(QStringLiteral("checkSymbol"));
    // Unselected rows keep the mark's room, so the counts line up.
    DS::setForeground(m_check, selected ? DS::primary() : QColor(Qt::transparent));
    row->addWidget(m_check);
    // The other children let the mouse through, so a press on the name or count clicks the row.
    // The remove button must take its own presses, or they would select the app instead of asking
    // to remove it. The layout has to have adopted the children before this loop.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_remove)
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The button and the menu entry below send the same signal, so the owner handles both in one
    // place.
    connect(m_remove, &QToolButton::clicked, this, &AppSwitcherRow::removeRequested);

    auto *open = new QAction(tx("App Store'da aç"), this);
    open->setObjectName(QStringLiteral("openInStoreAction"));
    connect(open, &QAction::triggered, this, &AppSwitcherRow::openInStoreRequested);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    auto *remove = new QAction(tx("Kaldır"), this);
    remove->setObjectName(QStringLiteral("removeAction"));
    connect(remove, &QAction::triggered, this, &AppSwitcherRow::removeRequested);
    addActions({open, separator, remove});
    // With this policy Qt builds the context menu from the widget's own actions, in the order they
    // were added, so no menu event handler is needed.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Shows the remove button in place of the check mark, never both. On an unselected row the mark
// that comes back is transparent, so the row looks empty there.
void AppSwitcherRow::setHovered(bool hovered)
{
    m_hovered = hovered;
    m_remove->setVisible(hovered);
    m_check->setVisible(!hovered);
}

void AppSwitcherRow::paintEvent(QPaintEvent *)
{
    // No background: neither the pointer nor the selection paints the row.
}

// Reports the pointer and leaves the row's look alone; the owner decides, since it must also clear
// the row hovered before.
void AppSwitcherRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    Q_EMIT entered();
}

// Moving onto the remove button sends no leave event, because the button is a child inside the
// row. It therefore stays visible while the pointer goes to press it.
void AppSwitcherRow::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    Q_EMIT left();
}

} // namespace Zarvel
