/*
 * Runs the sheet for finding and following an app. Typing, Return and the platform picker feed the
 * finder, whose signals bring back proposals, results or a failure; these are stored in members,
 * and showList derives from them and the query what the list shows. Rows are rebuilt only when
 * that content changes, while tracking marks are refreshed separately on each store change. A
 * platform change asks for proposals first, and their arrival starts the search again. Following
 * and opening a page go out through the onboarding and the opener.
 */
#include "add_app_sheet.h"

#include "add_app_row.h"

#include "core/l10n.h"
#include "core/store.h"
#include "core/trim.h"
#include "services/onboarding.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"
#include "widgets/open_in_store.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(620, 560);
constexpr int stackSpacing = 12;
constexpr int searchBoxPadding = 7;
constexpr int searchSymbolSize = 14;
constexpr int pickerWidth = 140;
constexpr int spinnerSize = 24;

// Only spaces and tabs count here: a query of line breaks is still a query.
bool isBlank(const QString &text)
{
    return trimBlanks(text, Blanks::allSpaces).isEmpty();
}
} // namespace

AddAppSheet::AddAppSheet(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent)
    : Sheet(tx("Uygulama ekle"), sheetSize, DS::TextStyle::Title2, parent), m_store(store), m_http(net.http),
      m_onboarding(onboarding), m_opener(opener), m_finder(store, net)
{
    column()->setSpacing(stackSpacing);
    column()->addWidget(buildSearchRow());

    // List, message and spinner share one grid cell, so the spinner lies over the list and the
    // message takes the list's place without moving the layout.
    auto *listArea = new QGridLayout;
    m_list = new QScrollArea;
    m_list->setObjectName(QStringLiteral("appList"));
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea->addWidget(m_list, 0, 0);
    m_noResults = new QLabel(tx("Sonuç yok. Başka ad dene ya da platformu değiştir."));
    m_noResults->setObjectName(QStringLiteral("noResultsLabel"));
    DS::setForeground(m_noResults, DS::secondary());
    listArea->addWidget(m_noResults, 0, 0, Qt::AlignCenter);
    m_spinner = new Spinner(spinnerSize);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_spinner->hide();
    listArea->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    column()->addLayout(listArea, 1);
    m_failure = new FailureLine;
    column()->addWidget(m_failure);
    buildFooter();

    // Proposals are stored even while a query is typed, ready for when the field is emptied. The
    // query is then searched again without delay, which is how a platform change reaches the
    // results.
    connect(&m_finder, &AppFinder::suggested, this, [this](const QList<Section> &sections) {
        m_suggestions = sections;
        showList();
        if (!query().isEmpty())
            runSearch(false);
    });
    connect(&m_finder, &AppFinder::searching, this, [this] { setLoading(true); });
    connect(&m_finder, &AppFinder::found, this, [this](const QList<StoreApp> &apps) {
        // Results go in before loading ends. The other way round, a search that follows an empty
        // result would first switch to the "no results" message and then build its rows.
        setResults(apps);
        setLoading(false);
    });
    connect(&m_finder, &AppFinder::failed, this, [this](const QString &message) {
        // Earlier results are not cleared, so they stay listed beside the failure message.
        m_failure->setMessage(message);
        setLoading(false);
    });
    // Only marks and the count are updated, so the rows and the scroll position survive a store
    // change.
    connect(&m_store, &Store::changed, this, &AddAppSheet::showTracking);
    // Comes last because it reads the search field, switches the list and the message, and writes
    // the footer's count; those widgets must exist by now.
    showList();
}

QWidget *AddAppSheet::buildSearchRow()
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("searchBox"));
    QColor fill = DS::primary();
    fill.setAlphaF(0.05f);
    // The name in the selector keeps the tint off child widgets that are frames too, such as
    // labels. HexArgb carries the alpha, without which the tint would be solid.
    box->setStyleSheet(QStringLiteral("QFrame#searchBox { background: %1; border-radius: 8px; }")
                           .arg(fill.name(QColor::HexArgb)));
    auto *boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(searchBoxPadding, searchBoxPadding, searchBoxPadding, searchBoxPadding);
    auto *glass = new SymbolLabel(QStringLiteral("magnifyingglass"), searchSymbolSize);
    DS::setForeground(glass, DS::secondary());
    boxRow->addWidget(glass);

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_field->setPlaceholderText(tx("Uygulama adı, App Store ID'si ya da linki"));
    m_field->setAccessibleName(m_field->placeholderText());
    m_field->installEventFilter(this);
    boxRow->addWidget(m_field, 1);

    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_clear->setAutoRaise(true);
    // Without focus of its own, the button leaves the cursor in the field, and typing can go on
    // after clearing.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setIconSize({searchSymbolSize, searchSymbolSize});
    m_clear->setAccessibleName(tx("Aramayı temizle"));
    Icons::apply(m_clear, QStringLiteral("xmark.circle.fill"), DS::secondary());
    tip(m_clear, tx("Aramayı temizle"));
    m_clear->hide();
    // Clearing goes through textChanged, so it also hides this button, stops the search and brings
    // the proposals back.
    connect(m_clear, &QToolButton::clicked, m_field, &QLineEdit::clear);
    boxRow->addWidget(m_clear);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        // With text in the field, runSearch does not rebuild the list itself, so showList follows
        // to switch between proposals and results.
        runSearch(true);
        showList();
    });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(buildPlatformPicker());
    return row;
}

QWidget *AddAppSheet::buildPlatformPicker()
{
    auto *picker = new QWidget;
    picker->setObjectName(QStringLiteral("platformPicker"));
    picker->setFixedWidth(pickerWidth);
    // The left segment has no right border, so the two buttons share a single line where they
    // meet.
    picker->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid palette(mid); padding: 3px 0; background: palette(base); }"
        "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"
        "QToolButton#iphoneButton { border-right-width: 0; border-top-left-radius: 6px;"
        " border-bottom-left-radius: 6px; }"
        "QToolButton#macButton { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }"));
    auto *segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    m_platformButtons = new QButtonGroup(picker);
    // The store's own names, the same in every language.
    const std::pair<Platform, QString> choices[] = {{Platform::iphone, QStringLiteral("iPhone")},
                                                    {Platform::mac, QStringLiteral("Mac")}};
    for (const auto &[platform, name] : choices) {
        auto *segment = new QToolButton;
        segment->setObjectName(platform == Platform::mac ? QStringLiteral("macButton")
                                                         : QStringLiteral("iphoneButton"));
        segment->setText(name);
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The enum value serves as the button's id, and the click handler casts it back.
        m_platformButtons->addButton(segment, int(platform));
        segments->addWidget(segment);
    }
    m_platformButtons->button(int(m_finder.platform()))->setChecked(true);
    // idClicked fires for clicks and not for setChecked, so setPlatform can check a button without
    // calling itself again.
    connect(m_platformButtons, &QButtonGroup::idClicked, this,
            [this](int id) { setPlatform(static_cast<Platform>(id)); });
    return picker;
}

void AddAppSheet::buildFooter()
{
    QHBoxLayout *row = footer();
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("trackedCountLabel"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_count, DS::secondary());
    row->addWidget(m_count);
    row->addStretch(1);
    auto *done = new QPushButton(tx("Bitti"));
    done->setObjectName(QStringLiteral("doneButton"));
    // Return presses this button from elsewhere in the sheet; the search field catches the key
    // before it gets here.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(done);
}

// The text as typed. The users of it trim for themselves: " foto " is searched as "foto".
QString AddAppSheet::query() const
{
    return m_field->text();
}

void AddAppSheet::setPlatform(Platform platform)
{
    // A click has already checked the button; this keeps the picker right when the platform is set
    // from code.
    m_platformButtons->button(int(platform))->setChecked(true);
    if (platform == m_finder.platform())
        return;
    // The proposals for the platform first, then a search of the typed query.
    m_finder.suggest(platform);
}

void AddAppSheet::showEvent(QShowEvent *event)
{
    Sheet::showEvent(event);
    // A sheet can be shown more than once. Only the first time sets the focus and takes the
    // platform from the selected app, so a later show keeps the user's choice.
    if (m_appeared)
        return;
    m_appeared = true;
    m_field->setFocus();
    const std::optional<TrackedApp> selected = m_store.selectedApp();
    const Platform platform = selected ? selected->platform : Platform::iphone;
    m_platformButtons->button(int(platform))->setChecked(true);
    // Asks the finder directly: setPlatform returns early when the finder already has this
    // platform, and the sheet would then open without proposals.
    m_finder.suggest(platform);
}

bool AddAppSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the field searches at once; it does not reach the sheet's default button.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runSearch(false);
            return true;
        }
    }
    return Sheet::eventFilter(watched, event);
}

// Starts a search for the trimmed query, or resets the sheet when nothing is left of it. The delay
// is for typing; Return and newly arrived proposals search at once.
void AddAppSheet::runSearch(bool delay)
{
    const QString trimmed = query().trimmed();
    if (trimmed.isEmpty()) {
        // The search is stopped before the results are emptied, so a pending answer does not fill
        // them again.
        m_finder.stopSearch();
        setResults({});
        setLoading(false);
        return;
    }
    // Only the newest search ever writes its answer.
    m_failure->setMessage({});
    m_finder.search(trimmed, delay);
}

void AddAppSheet::setResults(const QList<StoreApp> &results)
{
    m_results = results;
    // Sent before showList, so directly connected listeners run while the previous rows are still
    // in place.
    Q_EMIT resultsChanged();
    showList();
}

void AddAppSheet::setLoading(bool loading)
{
    m_loading = loading;
    m_spinner->setVisible(loading);
    showList();
}

// Picks one of three states. A blank query shows the proposals; a query with no results and no
// search under way shows the message; otherwise the results are listed, which during a first
// search means a header with no rows.
void AddAppSheet::showList()
{
    QList<Section> sections;
    bool noResults = false;
    if (isBlank(query()))
        sections = m_suggestions;
    else if (!m_loading && m_results.isEmpty())
        noResults = true;
    else
        sections = {{tx("Sonuçlar"), m_results}};
    m_noResults->setVisible(noResults);
    m_list->setVisible(!noResults);
    // Equal content keeps the existing widgets, and with them the scroll position. The first call
    // must pass even with no sections, since it builds the content and fills the count.
    if (m_shownOnce && sections == m_shownSections && noResults == m_shownNoResults)
        return;
    m_shownOnce = true;
    m_shownSections = sections;
    m_shownNoResults = noResults;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // These pointers belong to the old content, which is about to be deleted.
    m_rows.clear();
    for (const Section &section : sections) {
        auto *header = new QLabel(section.title);
        header->setObjectName(QStringLiteral("sectionHeaderLabel"));
        header->setTextFormat(Qt::PlainText);
        header->setFont(DS::font(11, QFont::Bold));
        DS::setForeground(header, DS::secondary());
        column->addWidget(header);
        for (const StoreApp &app : section.apps) {
            // Built as untracked; showTracking at the end sets the real state for the whole list.
            auto *row = new AddAppRow(m_http, app, false);
            // The app is captured by value because the sections here are local and end with this
            // call, while the row can be clicked much later.
            connect(row, &AddAppRow::followRequested, this, [this, app] { follow(app); });
            connect(row, &AddAppRow::openRequested, this, [this, app] { openStorePage(app); });
            m_rows.append(row);
            column->addWidget(row);
        }
    }
    column->addStretch(1);
    // setWidget would delete the old content at once. Taking it out and deleting it later lets a
    // row finish handling its own signal first.
    if (QWidget *old = m_list->takeWidget())
        old->deleteLater();
    m_list->setWidget(content);
    showTracking();
}

// Matches rows to the store by app id, collected once into a set so that a long list needs no
// nested search. The count covers the tracked apps in the store, not just those listed.
void AddAppSheet::showTracking()
{
    QSet<qint64> tracked;
    for (const TrackedApp &app : m_store.data().apps)
        tracked.insert(app.id);
    for (AddAppRow *row : std::as_const(m_rows))
        row->setTracked(tracked.contains(row->app().trackId));
    m_count->setText(fill(tx("Takip edilen uygulama: %lld"), qint64(m_store.data().apps.size())));
}

// The platform found in the record wins over the picker: an app detected as Mac is added as Mac
// while iPhone is selected. The row is not touched here; its mark changes when the store reports
// the change.
void AddAppSheet::follow(const StoreApp &app)
{
    m_onboarding.addApp(app, app.detectedPlatform().value_or(m_finder.platform()), true);
}

// Chooses the platform by the same rule as follow, so a row opens the page for the platform it
// would be tracked under.
void AddAppSheet::openStorePage(const StoreApp &app)
{
    Zarvel::openInStore(m_opener, m_http, app.trackId, m_store.country(),
                        app.detectedPlatform().value_or(m_finder.platform()) == Platform::mac);
}

} // namespace Zarvel
