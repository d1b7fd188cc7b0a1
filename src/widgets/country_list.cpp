/*
 * Builds a fixed-size panel with a search field above a list of countries and keeps the two in
 * step. Each change of the text goes through queryChanged, which rebuilds the rows from the store
 * and the query and highlights the first. Keys pressed in the field or the list reach eventFilter,
 * which turns them into a move or a pick, while the pointer works through the list's own signals.
 * The highlight is held twice, as the list's current item and in m_highlighted, and the two are
 * kept together by setHighlighted and currentItemChanged. A pick is just emitted; the store is
 * read here but not changed.
 */
#include "country_list.h"

#include "country_row_delegate.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/symbol_label.h"

#include "core/l10n.h"
#include "core/store.h"
#include "core/trim.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int listWidth = 260;
constexpr int listHeight = 360;
constexpr int searchPadding = 8;
constexpr int searchSpacing = 6;
constexpr int searchRadius = 7;
constexpr int searchSymbolSize = 13;
constexpr int listPadding = 6;
constexpr int emptyPadding = 12;

// Lower case with the I's folded together: I, ı, İ and i all become "i", so "india" finds India in
// English and "HINDISTAN" or "in" find it in Turkish. Everything else is cased without a language.
QString lowered(const QString &text)
{
    QString folded = text;
    // This comes before the general lower-casing because the root locale turns İ into an i
    // followed by a combining dot, which would no longer match a plain i.
    for (QChar &c : folded) {
        if (c == u'I' || c == QChar(0x0131) || c == QChar(0x0130))
            c = u'i';
    }
    icu::UnicodeString unicode(reinterpret_cast<const UChar *>(folded.utf16()), int32_t(folded.size()));
    unicode.toLower(icu::Locale::getRoot());
    // Lower-casing can change the length, so the result's own length is used, not that of the
    // input.
    return QString::fromUtf16(unicode.getBuffer(), unicode.length());
}

QString searchBoxStyle()
{
    QColor tint = DS::primary();
    tint.setAlphaF(0.06f);
    // The rule selects by object name, so the tint and the round corners stay off the widgets
    // inside the box; the name has to match the one set on the frame.
    return QStringLiteral("#searchBox { background: rgba(%1, %2, %3, %4); border-radius: %5px; }")
        .arg(tint.red())
        .arg(tint.green())
        .arg(tint.blue())
        .arg(tint.alphaF())
        .arg(searchRadius);
}
} // namespace

CountryList::CountryList(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store), m_field(new QLineEdit), m_clear(new QToolButton),
      m_list(new QListWidget), m_empty(new QLabel(tx("Sonuç yok")))
{
    setFixedSize(listWidth, listHeight);

    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("searchBox"));
    box->setStyleSheet(searchBoxStyle());
    auto *search = new QHBoxLayout(box);
    search->setContentsMargins(searchPadding, searchPadding, searchPadding, searchPadding);
    search->setSpacing(searchSpacing);
    auto *magnifier = new SymbolLabel(QStringLiteral("magnifyingglass"), searchSymbolSize);
    DS::setForeground(magnifier, DS::secondary());
    search->addWidget(magnifier);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(tx("Ülke ara"));
    m_field->setAccessibleName(tx("Ülke ara"));
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));
    // The filter sees the arrow and Return keys before the line edit does, so the list can be
    // driven while the focus stays in the field.
    m_field->installEventFilter(this);
    search->addWidget(m_field, 1);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_clear->setAutoRaise(true);
    // A click on the button leaves the focus in the field, so typing can go on at once.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setAccessibleName(tx("Aramayı temizle"));
    Icons::apply(m_clear, QStringLiteral("xmark.circle.fill"), DS::secondary());
    tip(m_clear, tx("Aramayı temizle"));
    m_clear->hide();
    search->addWidget(m_clear);

    m_list->setObjectName(QStringLiteral("countryList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setItemDelegate(new CountryRowDelegate(m_list));
    // Without tracking, itemEntered would not fire while no mouse button is down, and hovering
    // would not move the highlight.
    m_list->setMouseTracking(true);
    // With this on, the view would scroll to each new current row by itself, and a row half in
    // view would slide under the pointer when hovered. The scrollToItem calls do the scrolling
    // instead.
    m_list->setAutoScroll(false);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->installEventFilter(this);
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setContentsMargins(emptyPadding, emptyPadding, emptyPadding, emptyPadding);
    DS::setForeground(m_empty, DS::secondary());

    auto *divider = new Divider;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(searchPadding, searchPadding, searchPadding, searchPadding);
    searchRow->addWidget(box);
    column->addLayout(searchRow);
    column->addWidget(divider);
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(listPadding, listPadding, listPadding, listPadding);
    // The list and the empty label share this place: rebuild shows one and hides the other.
    rows->addWidget(m_list, 1);
    rows->addWidget(m_empty, 1);
    column->addLayout(rows, 1);

    connect(m_field, &QLineEdit::textChanged, this, &CountryList::queryChanged);
    connect(m_clear, &QToolButton::clicked, m_field, &QLineEdit::clear);
    connect(m_list, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) {
        setHighlighted(item->data(CountryRowDelegate::CodeRole).toString());
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        Q_EMIT picked(item->data(CountryRowDelegate::CodeRole).toString());
    });
    // Follows the changes the list makes by itself too, such as Page Down pressed in the list,
    // which eventFilter lets through.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        m_highlighted = item ? item->data(CountryRowDelegate::CodeRole).toString() : QString();
    });

    // The rows must exist first, since setHighlighted looks for the code among them.
    rebuild();
    setHighlighted(m_store.country());
    setFocusProxy(m_field);
}

QString CountryList::query() const
{
    return m_field->text();
}

// Makes m_filtered and the rows anew, in the same order, so an index into one fits the other. It
// leaves m_highlighted as it was, so a caller has to set the highlight afterwards.
void CountryList::rebuild()
{
    QSet<QString> used;
    // With no app selected the set stays empty: no row gets a dot and none is moved forward.
    if (const std::optional<qint64> app = m_store.selectedAppId()) {
        for (const TrackedKeyword &keyword : m_store.data().keywords) {
            if (keyword.appId == *app)
                used.insert(keyword.country);
        }
    }

    const QString q = lowered(trimBlanks(m_field->text()));
    m_filtered.clear();
    for (const Country &country : countries()) {
        // A label need only contain the query, but a code must equal all of it. "TR" is compared
        // as "tr", so it finds the code "tr" and also the labels with those letters in them.
        if (q.isEmpty() || lowered(country.label).contains(q) || country.code == q)
            m_filtered.append(country);
    }
    // Stable, so both groups keep the order of countries(): A, B, C, D with B and D in use becomes
    // B, D, A, C.
    std::stable_partition(m_filtered.begin(), m_filtered.end(),
                          [&used](const Country &country) { return used.contains(country.code); });

    // Clearing the list drops its current item; unblocked, that signal would empty m_highlighted
    // midway.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const Country &country : std::as_const(m_filtered)) {
        auto *item = new QListWidgetItem(country.label, m_list);
        item->setData(CountryRowDelegate::CodeRole, country.code);
        item->setData(CountryRowDelegate::UsedRole, used.contains(country.code));
        item->setData(CountryRowDelegate::ChosenRole, country.code == m_store.country());
    }
    m_list->setVisible(!m_filtered.isEmpty());
    m_empty->setVisible(m_filtered.isEmpty());
}

void CountryList::queryChanged()
{
    // This goes by the untrimmed text, so a query of blanks can be cleared although it filters
    // nothing out.
    m_clear->setVisible(!m_field->text().isEmpty());
    rebuild();
    // Emptying the field also highlights the first row, not the store's country.
    setHighlighted(m_filtered.isEmpty() ? QString() : m_filtered.first().code);
    if (QListWidgetItem *first = m_list->item(0))
        m_list->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

void CountryList::setHighlighted(const QString &code)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(CountryRowDelegate::CodeRole).toString() == code) {
            m_list->setCurrentItem(item);
            return;
        }
    }
    // A code outside the list (none, or a storefront we do not offer) highlights nothing.
    m_list->setCurrentItem(nullptr);
    // Set last, because the signal from dropping the current item has just emptied it.
    m_highlighted = code;
}

void CountryList::move(int step, bool centre)
{
    if (m_filtered.isEmpty())
        return;
    qsizetype current = -1;
    for (qsizetype i = 0; i < m_filtered.size(); ++i) {
        if (m_filtered[i].code == m_highlighted)
            current = i;
    }
    // With no highlight, current is -1, so a step down gives 0 and a step up gives -2, clamped to
    // 0. In ten rows, a step down from 9 gives 10, clamped back to 9. The clamp needs at least one
    // row, hence the early return.
    const qsizetype next = std::clamp<qsizetype>(current + step, 0, m_filtered.size() - 1);
    setHighlighted(m_filtered[next].code);
    m_list->scrollToItem(m_list->item(int(next)),
                         centre ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

void CountryList::pickHighlightedOrFirst()
{
    if (!m_highlighted.isEmpty())
        Q_EMIT picked(m_highlighted);
    else if (!m_filtered.isEmpty())
        Q_EMIT picked(m_filtered.first().code);
}

bool CountryList::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true below keeps the key from the watched widget; otherwise the list would also
    // move its current row itself.
    if (event->type() != QEvent::KeyPress || (watched != m_field && watched != m_list))
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // In the list the new row comes to the middle; typing in the field keeps it in view.
    const bool centre = watched == m_list;
    switch (key) {
    case Qt::Key_Down:
        move(1, centre);
        return true;
    case Qt::Key_Up:
        move(-1, centre);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickHighlightedOrFirst();
        return true;
    default:
        return false;
    }
}

void CountryList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_field->setFocus();
    // The row is centred here and not in the constructor, where the layout has not yet given the
    // list its size.
    if (QListWidgetItem *current = m_list->currentItem())
        m_list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

} // namespace Zarvel
