/*
 * Draws the sidebar button for the selected app and runs the popover that opens from it. The
 * popover holds two panels, the list of apps and a removal question, and shows one of them at a
 * time; the pending app id decides which. Choices in the list go to the store, whose change signal
 * then refreshes the button and, while the popover is open, the rows. While it is closed the rows
 * may be out of date, so opening rebuilds them first. One hovered id is shared by the rows, so at
 * most one shows its remove button.
 */
#include "app_switcher.h"

#include "app_icon.h"
#include "app_switcher_row.h"
#include "open_in_store.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/popover.h"
#include "ui/symbol_label.h"

#include "core/l10n.h"
#include "core/store.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int buttonPadding = 8;
constexpr int buttonSpacing = 8;
constexpr int buttonIconSize = 28;
constexpr int chevronSize = 10;
constexpr qreal cornerRadius = 10;
constexpr int panelWidth = 280;
constexpr int panelPadding = 8;
constexpr int panelSpacing = 2;
constexpr int headingPadding = 8;
constexpr int headingBottom = 4;
constexpr int dividerPadding = 4;
constexpr int confirmSpacing = 10;
} // namespace

// The child widgets start without a parent and get one when they join the layout below. The
// popover is a child of the button from the start.
AppSwitcher::AppSwitcher(Store &store, Http::Client &http, UrlOpener &opener, QWidget *parent)
    : QAbstractButton(parent), m_store(store), m_http(http), m_opener(opener),
      m_icon(new AppIcon(http, {}, buttonIconSize)), m_name(new ClampedLabel),
      m_detail(DS::plainLabel(QStringLiteral("detailLabel"), QString())), m_popover(new Popover(this))
{
    setObjectName(QStringLiteral("appSwitcherButton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hint(this, tx("Uygulama değiştir ya da ekle"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(buttonPadding, buttonPadding, buttonPadding, buttonPadding);
    row->setSpacing(buttonSpacing);
    m_icon->setObjectName(QStringLiteral("appIcon"));
    row->addWidget(m_icon);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    m_name->setObjectName(QStringLiteral("nameLabel"));
    m_name->setFont(DS::font(12, QFont::DemiBold));
    lines->addWidget(m_name);
    m_detail->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_detail, DS::secondary());
    lines->addWidget(m_detail);
    row->addLayout(lines, 1);
    auto *chevron = new SymbolLabel(QStringLiteral("chevron.up.chevron.down"), chevronSize);
    DS::setForeground(chevron, DS::secondary());
    row->addWidget(chevron);
    // The labels and the icon let the mouse through, so a press anywhere on the card reaches the
    // button. This must run after the layout has adopted them, or they would not be found. The
    // popover is also a direct child and is left out, since its own contents need the mouse.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_popover)
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    m_popover->setObjectName(QStringLiteral("appSwitcherPopover"));
    // Building the panel sets the list, row and confirmation pointers. It must come before the
    // connections below, whose handlers use those pointers without checking them.
    m_popover->setContent(buildPanel());
    m_popover->installEventFilter(this);
    // However the popover was closed, a pending removal is dropped and the next opening starts
    // with the list.
    connect(m_popover, &Popover::closed, this, [this] {
        setDeleting(std::nullopt);
        hover(std::nullopt);
    });
    connect(this, &QAbstractButton::clicked, this, &AppSwitcher::toggle);
    // The button follows the store at all times. Row work is skipped while the popover is closed,
    // because toggle() does it on opening.
    connect(&store, &Store::changed, this, [this] {
        showSelection();
        if (m_popover->isVisible())
            rebuildRows();
    });
    showSelection();
}

// Puts both panels in one column, where a hidden panel takes no room. The returned widget has no
// parent yet; the caller hands it to the popover.
QWidget *AppSwitcher::buildPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("appSwitcherPanel"));
    panel->setFixedWidth(panelWidth);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    column->setSpacing(0);

    m_list = new QWidget;
    auto *list = new QVBoxLayout(m_list);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(panelSpacing);
    QLabel *heading = DS::plainLabel(QStringLiteral("headingLabel"), tx("Uygulamalar"));
    heading->setFont(DS::font(11, QFont::Medium));
    heading->setContentsMargins(headingPadding, 0, headingPadding, headingBottom);
    DS::setForeground(heading, DS::secondary());
    list->addWidget(heading);
    // The rows have a layout of their own between the heading and the divider, so a rebuild can
    // clear it without touching the heading or the add button.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(panelSpacing);
    list->addLayout(m_rows);
    auto *line = new QVBoxLayout;
    line->setContentsMargins(0, dividerPadding, 0, dividerPadding);
    line->addWidget(new Divider);
    list->addLayout(line);
    auto *add = new QPushButton(tx("Uygulama ekle…"));
    add->setObjectName(QStringLiteral("addAppButton"));
    add->setFlat(true);
    add->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 5px 8px; }"));
    Icons::apply(add, QStringLiteral("plus"), DS::primary());
    // The popover closes before the signal goes out, so it is out of the way when the receiver
    // opens something of its own.
    connect(add, &QPushButton::clicked, this, [this] {
        m_popover->close();
        Q_EMIT addAppRequested();
    });
    list->addWidget(add);
    column->addWidget(m_list);

    m_confirm = new QWidget;
    m_confirm->setObjectName(QStringLiteral("confirmPanel"));
    auto *confirm = new QVBoxLayout(m_confirm);
    confirm->setContentsMargins(headingPadding, headingPadding, headingPadding, headingPadding);
    confirm->setSpacing(confirmSpacing);
    m_confirmTitle = DS::plainLabel(QStringLiteral("confirmTitleLabel"), QString());
    m_confirmTitle->setFont(DS::font(DS::TextStyle::Headline));
    m_confirmTitle->setWordWrap(true);
    confirm->addWidget(m_confirmTitle);
    QLabel *message =
        DS::plainLabel(QStringLiteral("confirmMessageLabel"),
                       tx("Uygulamanın bütün kelimeleri ve sıra geçmişi silinir. Bu işlem geri alınamaz."));
    message->setWordWrap(true);
    confirm->addWidget(message);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *remove = new QPushButton(tx("Kaldır"));
    remove->setObjectName(QStringLiteral("confirmRemoveButton"));
    DS::setForeground(remove, DS::down());
    auto *cancel = new QPushButton(tx("Vazgeç"));
    cancel->setObjectName(QStringLiteral("cancelRemoveButton"));
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    confirm->addLayout(buttons);
    connect(remove, &QPushButton::clicked, this, &AppSwitcher::confirmRemoval);
    connect(cancel, &QPushButton::clicked, this, [this] { setDeleting(std::nullopt); });
    // Matches the initial state, in which no removal is pending; setDeleting() swaps the two
    // panels from here on.
    m_confirm->hide();
    column->addWidget(m_confirm);
    return panel;
}

bool AppSwitcher::isOpen() const
{
    return m_popover->isVisible();
}

// Reads the rows from the layout, from top to bottom, so there is no second list to keep in step.
// Items that hold no row are skipped.
QList<AppSwitcherRow *> AppSwitcher::rows() const
{
    QList<AppSwitcherRow *> list;
    for (int i = 0; i < m_rows->count(); ++i) {
        if (auto *row = qobject_cast<AppSwitcherRow *>(m_rows->itemAt(i)->widget()))
            list.append(row);
    }
    return list;
}

// With no selected app the icon address is empty, the name becomes a prompt and the second line
// shows how many apps are tracked instead of a platform.
void AppSwitcher::showSelection()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // Only a new address loads: a failed icon is not asked for again at every change of the store.
    const QString icon = app ? app->iconURL.value_or(QString()) : QString();
    // The check is needed here because AppIcon::setUrl() skips a repeated address only while it
    // has an image or is loading; after a failure it would ask again.
    if (icon != m_icon->url())
        m_icon->setUrl(icon);
    m_name->setText(app ? app->name : tx("Uygulama seç"));
    if (app)
        m_detail->setText(app->platform == Platform::mac ? QStringLiteral("Mac") : QStringLiteral("iPhone"));
    else
        m_detail->setText(fill(tx("Uygulama: %lld"), qint64(m_store.data().apps.size())));
    // The visible name sits in a child label and the button has no text of its own, so assistive
    // tools need it set here.
    setAccessibleName(m_name->text());
}

// First works out what the rows should show, then replaces the widgets only if that differs from
// what is there. A changed name, keyword count or selection in a single app rebuilds the whole
// list.
void AppSwitcher::rebuildRows()
{
    const AppData &appData = m_store.data();
    QList<ShownRow> shown;
    for (const TrackedApp &app : appData.apps) {
        const qint64 id = app.id;
        // Counts by going through the keywords once for each app: 10 apps and 500 keywords make
        // 5000 comparisons.
        const auto count = std::count_if(appData.keywords.cbegin(), appData.keywords.cend(),
                                         [id](const TrackedKeyword &keyword) { return keyword.appId == id; });
        shown.append({app, count, m_store.selectedAppId() == id});
    }
    // The store changes often during a refresh; rows that would look the same stay under the pointer.
    if (shown == m_shown && m_rows->count() == shown.size())
        return;
    // Kept for the comparison in the next call. The loop below reads this member through as_const,
    // which avoids detaching the list.
    m_shown = shown;

    // A row may be the one whose click led here: it goes after the event is done with it.
    clearLayout(m_rows);
    for (const ShownRow &entry : std::as_const(m_shown)) {
        // Copied so that the handlers below can hold it by value. The entry belongs to a list that
        // the next rebuild replaces, so a reference to it would dangle.
        const qint64 id = entry.app.id;
        auto *row = new AppSwitcherRow(m_http, entry.app, entry.keywordCount, entry.selected);
        // A row rebuilt under the pointer keeps its remove button, with no need for a new enter
        // event.
        row->setHovered(m_hovered == id);
        connect(row, &AppSwitcherRow::clicked, this, [this, id] {
            m_store.setSelectedAppId(id);
            m_popover->close();
        });
        connect(row, &AppSwitcherRow::entered, this, [this, id] { hover(id); });
        // Clears the hover only if it still belongs to this row. If another row has been entered
        // in the meantime, a late leave from this one must not hide that row's remove button.
        connect(row, &AppSwitcherRow::left, this, [this, id] {
            if (m_hovered == id)
                hover(std::nullopt);
        });
        connect(row, &AppSwitcherRow::removeRequested, this, [this, id] { setDeleting(id); });
        const bool mac = entry.app.platform == Platform::mac;
        connect(row, &AppSwitcherRow::openInStoreRequested, this,
                [this, id, mac] { openInStore(m_opener, m_http, id, m_store.country(), mac); });
        m_rows->addWidget(row);
    }
}

// A press on the button either closes the open popover or prepares and opens it. The panel, the
// rows and the hover are settled before it appears, so no old state flashes up.
void AppSwitcher::toggle()
{
    if (m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    setDeleting(std::nullopt);
    rebuildRows();
    hover(std::nullopt);
    m_popover->popUp();
}

// The one place that changes the hovered id. An empty optional equals no app id, so passing
// nullopt clears the hover from the rows.
void AppSwitcher::hover(std::optional<qint64> id)
{
    m_hovered = id;
    for (AppSwitcherRow *row : rows())
        row->setHovered(row->appId() == id);
}

// Switches between the list (nullopt) and the question about one app. Calling it with nullopt when
// nothing is pending changes nothing, so callers need not check first.
void AppSwitcher::setDeleting(std::optional<qint64> id)
{
    m_deleting = id;
    if (id) {
        // The name is looked up by id at the time of asking; if the store no longer has the app,
        // it stays empty.
        QString name;
        for (const TrackedApp &app : m_store.data().apps) {
            if (app.id == *id) {
                name = app.name;
                break;
            }
        }
        m_confirmTitle->setText(fill(tx("%@ kaldırılsın mı?"), name));
    }
    // The two calls take opposite values, so exactly one panel is marked as shown.
    m_list->setVisible(!id);
    m_confirm->setVisible(bool(id));
    // The focus goes to the cancel button once its panel is shown, so a key press made without
    // reading does not confirm a removal that cannot be undone.
    if (id) {
        if (auto *cancel = m_confirm->findChild<QPushButton *>(QStringLiteral("cancelRemoveButton")))
            cancel->setFocus();
    }
}

// Does nothing to the store without a pending id. The popover stays open and returns to the list.
void AppSwitcher::confirmRemoval()
{
    // Works on a copy of the id, since the store's change signal may run other code of this class
    // before removeApp() returns.
    if (const std::optional<qint64> id = m_deleting)
        m_store.removeApp(*id);
    setDeleting(std::nullopt);
}

void AppSwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A 1 wide pen is centred on its path. Moving the path in by half a pixel makes the left line
    // cover 0 to 1, so the outline is neither blurred nor cut off at the edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, DS::surface());
    painter.setPen(QPen(DS::hairline(), 1));
    painter.drawPath(shape);
}

bool AppSwitcher::eventFilter(QObject *watched, QEvent *event)
{
    // Escape while a removal awaits confirmation only cancels it; the list stays open.
    if (watched == m_popover && event->type() == QEvent::KeyPress && m_deleting &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Returning true keeps the key from the popover, which would otherwise handle Escape
        // itself.
        setDeleting(std::nullopt);
        return true;
    }
    // With no removal pending, Escape and other events go on to the popover as usual.
    return QAbstractButton::eventFilter(watched, event);
}

} // namespace Zarvel
