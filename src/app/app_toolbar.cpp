/*
 * Builds the toolbar once in the constructor and from then on changes only its refresh item. The
 * country picker works on the store directly, the two export buttons call the export functions,
 * and the refresh button calls the refresher. Nothing here records that a refresh was started: the
 * store's refreshStateChanged signal leads to showRefreshState(), which reads the state back from
 * the store. A refresh started elsewhere therefore shows in the same way as one started by the
 * button.
 */
#include "app_toolbar.h"

#include "core/l10n.h"
#include "core/store.h"
#include "services/refresher.h"
#include "services/shortcuts.h"
#include "settings/exports.h"
#include "ui/ds.h"
#include "ui/icons.h"
#include "ui/spinner.h"
#include "widgets/country_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Zarvel {

namespace {
constexpr int symbolSize = 16;
constexpr int spinnerSize = 14;
constexpr int progressSpacing = 6;
} // namespace

AppToolbar::AppToolbar(Store &store, Refresher &refresher, UrlOpener &opener, FilePanels &panels,
                       QWidget *parent)
    : QToolBar(parent), m_store(store), m_refresher(refresher), m_opener(opener), m_panels(panels)
{
    setObjectName(QStringLiteral("appToolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(symbolSize, symbolSize));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The items sit at the trailing end, as a window toolbar's do.
    auto *space = new QWidget;
    // The expanding policy gives this empty widget the spare width, which pushes everything added
    // after it to the end, so it has to stay the first item.
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(space);

    auto *country = new CountryPicker(store);
    country->setObjectName(QStringLiteral("countryPicker"));
    addWidget(country);
    QToolButton *report = addButton(
        QStringLiteral("reportButton"), tx("Rapor"), QStringLiteral("doc.richtext"),
        fill(tx("Haftalık raporu PDF olarak kaydet (%@)."), Shortcuts::shown(Shortcuts::exportPDF())));
    // The data and window() are read at the click, not now: the report gets the store's data of
    // that moment, and the toolbar may not yet sit in its final window while it is being built.
    connect(report, &QToolButton::clicked, this,
            [this] { exportReportPDF(m_store.data(), m_opener, m_panels, window()); });
    QToolButton *csv =
        addButton(QStringLiteral("csvButton"), tx("CSV"), QStringLiteral("square.and.arrow.up"),
                  fill(tx("Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (%@)."),
                       Shortcuts::shown(Shortcuts::exportCSV())));
    connect(csv, &QToolButton::clicked, this, [this] { exportCSV(m_store, m_panels, window()); });
    addWidget(buildRefreshItem());

    // The signal tells only of later changes, so the call below sets the first state, also when a
    // refresh is already running. It must follow buildRefreshItem(), which creates the widgets it
    // touches.
    connect(&m_store, &Store::refreshStateChanged, this, &AppToolbar::showRefreshState);
    showRefreshState();
}

// The button is made without a parent; addWidget() hands it to the toolbar, which then owns it. It
// is returned so that the caller can connect its click.
QToolButton *AppToolbar::addButton(const QString &name, const QString &text, const QString &symbol,
                                   const QString &help)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(help);
    // A toolbar does not pass its own button style on to a tool button added as a widget, so it is
    // set on each one.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Icons::apply(button, symbol, DS::primary());
    addWidget(button);
    return button;
}

QWidget *AppToolbar::buildRefreshItem()
{
    m_refreshItem = new QWidget;
    m_refreshItem->setObjectName(QStringLiteral("refreshItem"));
    const QString help = fill(
        tx("Tüm sıraları şimdi yenile (%@). Uygulama açıkken sıralar günde bir kez kendiliğinden yenilenir."),
        Shortcuts::shown(Shortcuts::refreshAll()));
    // The item carries the help as well as the button, because the button is hidden during a
    // refresh.
    m_refreshItem->setToolTip(help);
    auto *layout = new QHBoxLayout(m_refreshItem);
    layout->setContentsMargins(0, 0, 0, 0);

    m_refreshButton = new QToolButton;
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setText(tx("Yenile"));
    m_refreshButton->setToolTip(help);
    m_refreshButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_refreshButton->setIconSize(QSize(symbolSize, symbolSize));
    // Outside the toolbar's own buttons: drawn flat like them.
    m_refreshButton->setAutoRaise(true);
    Icons::apply(m_refreshButton, QStringLiteral("arrow.clockwise"), DS::primary());
    // A refresh that is already running makes the store return at once.
    connect(m_refreshButton, &QToolButton::clicked, &m_refresher, &Refresher::refreshAll);
    layout->addWidget(m_refreshButton);

    m_progress = new QWidget;
    m_progress->setObjectName(QStringLiteral("refreshProgress"));
    auto *progress = new QHBoxLayout(m_progress);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(progressSpacing);
    progress->addWidget(new Spinner(spinnerSize));
    m_progressLabel = new QLabel;
    m_progressLabel->setObjectName(QStringLiteral("refreshProgressLabel"));
    // Plain text shows the store's progress message literally, even if it contains something that
    // looks like markup.
    m_progressLabel->setTextFormat(Qt::PlainText);
    progress->addWidget(m_progressLabel);
    layout->addWidget(m_progress);
    return m_refreshItem;
}

void AppToolbar::showRefreshState()
{
    const bool refreshing = m_store.refreshing();
    // Disabling the item disables its children too. The two calls below take opposite values, so
    // just one of button and progress shows: while refreshing, the button is hidden and the
    // spinner and label take its place.
    m_refreshItem->setEnabled(!refreshing);
    m_refreshButton->setVisible(!refreshing);
    m_progress->setVisible(refreshing);
    m_progressLabel->setText(m_store.progress());
}

} // namespace Zarvel
