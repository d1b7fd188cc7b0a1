/*
 * Turns the stored snapshots of one app into cards, one for each snapshot that differs from the
 * one before it. The picker and showEvent() set m_appId; refresh() then refills the picker,
 * fetches the snapshots through snaps(), has entries() compare neighbours and rebuilds the cards.
 * The choice belongs to this tab alone: picking an app here does not change the selection in the
 * store.
 */
#include "meta_history_tab.h"

#include "core/date_format.h"
#include "core/l10n.h"
#include "core/store.h"
#include "diff_text.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/eliding_combo_box.h"
#include "ui/empty_card.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/symbol_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int pickerWidth = 260;
constexpr int blockSpacing = 6;
} // namespace

MetaHistoryTab::MetaHistoryTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;

    auto *header =
        new PageHeader(tx("Değişiklikler"),
                       tx("Ad, sürüm, açıklama, sürüm notları, fiyat ve görseller her gün kaydedilir."));
    m_picker = new ElidingComboBox;
    m_picker->setObjectName(QStringLiteral("appPicker"));
    m_picker->setFixedWidth(pickerWidth);
    m_picker->setAccessibleName(tx("Uygulama"));
    // activated comes only from the user's choice, not from setCurrentIndex(), so the refill in
    // refresh() cannot lead back here. The item data holds the app's id, so the names need not be
    // unique.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_appId = m_picker->itemData(index).toLongLong();
        refresh();
    });
    header->addTrailing(m_picker, Qt::AlignVCenter);
    page->addSection(header);

    auto *entries = new QWidget;
    entries->setObjectName(QStringLiteral("entriesBox"));
    m_entries = new QVBoxLayout(entries);
    m_entries->setContentsMargins(0, 0, 0, 0);
    m_entries->setSpacing(16);
    page->addSection(entries);
    m_footnote = DS::plainLabel(QStringLiteral("footnoteLabel"), DS::font(DS::TextStyle::Caption));
    m_footnote->setWordWrap(true);
    DS::setForeground(m_footnote, DS::secondary());
    page->addSection(m_footnote);
    layout->addWidget(page);

    connect(&m_store, &Store::changed, this, &MetaHistoryTab::refresh);
    // m_appId is still unset at this point, so the picker stands at no row until showEvent() or
    // the user chooses an app.
    refresh();
}

// Takes over the store's selected app only while this tab has none. Once m_appId is set, later
// selections elsewhere do not move the tab.
void MetaHistoryTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_appId && m_store.selectedAppId()) {
        m_appId = m_store.selectedAppId();
        refresh();
    }
}

// The snapshots have to come oldest first. The loop starts at 1 because the first one has nothing
// before it, so zero or one snapshot gives no entry. If days 1 and 2 are alike and day 3 has a new
// price, the result is one entry, dated day 3.
QList<MetaHistoryTab::Entry> MetaHistoryTab::entries(const QList<MetaSnapshot> &snaps)
{
    QList<Entry> result;
    for (qsizetype i = 1; i < snaps.size(); ++i) {
        QList<ListingChange> changes = snaps[i].changes(snaps[i - 1]);
        if (!changes.isEmpty())
            result.append({snaps[i].date, changes});
    }
    std::reverse(result.begin(), result.end());
    return result;
}

// A missing table and an app without records both give an empty list, so refresh() need not tell
// them apart. Without a chosen app the lookup uses id 0.
QList<MetaSnapshot> MetaHistoryTab::snaps() const
{
    const AppData &appData = m_store.data();
    return appData.snapshots ? appData.snapshots->value(m_appId.value_or(0)) : QList<MetaSnapshot>();
}

void MetaHistoryTab::refresh()
{
    {
        // Clearing and refilling moves the current index several times; the blocker keeps those
        // steps from being signalled. It ends with this scope, before the cards are built.
        const QSignalBlocker blocker(m_picker);
        m_picker->clear();
        for (const TrackedApp &app : m_store.data().apps)
            m_picker->addItem(app.name, app.id);
        // findData() gives -1 for an app that is no longer tracked, so the picker then shows no
        // row, while m_appId keeps the id.
        m_picker->setCurrentIndex(m_appId ? m_picker->findData(*m_appId) : -1);
    }
    clearLayout(m_entries);
    const QList<MetaSnapshot> all = snaps();
    const QList<Entry> found = entries(all);
    if (found.isEmpty()) {
        // Tells two cases apart: no snapshot yet, or snapshots without a difference, where the
        // date of the oldest is named.
        const QString text = all.isEmpty() ? tx("İlk kayıt bir sonraki yenilemede alınır.")
                                           : fill(tx("İlk kayıt: %@. Sonraki değişiklikler burada görünür."),
                                                  DateFormat::abbreviated(all.first().date.toDateTime()));
        auto *empty =
            new EmptyCard(QStringLiteral("clock.arrow.circlepath"), tx("Henüz değişiklik yok"), text);
        empty->setObjectName(QStringLiteral("emptyCard"));
        m_entries->addWidget(empty);
    }
    for (const Entry &entry : found)
        m_entries->addWidget(entryCard(entry));
    // The footnote counts snapshots, not changes, so it also shows beside the empty card once one
    // snapshot exists.
    m_footnote->setVisible(!all.isEmpty());
    m_footnote->setText(
        fill(tx("Kayıtlı gün: %lld. Apple alt başlığı paylaşmadığı için alt başlık izlenemiyor."),
             qint64(all.size())));
}

QWidget *MetaHistoryTab::entryCard(const Entry &entry)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const QString description = tx("Açıklama");
    const QString notes = tx("Sürüm notları");
    for (qsizetype i = 0; i < entry.changes.size(); ++i) {
        const ListingChange &change = entry.changes[i];
        auto *block = new QWidget;
        block->setObjectName(QStringLiteral("changeBlock"));
        auto *blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(blockSpacing);
        QLabel *label = DS::plainLabel(QStringLiteral("fieldLabel"), change.label);
        QFont font = DS::font(DS::TextStyle::Subheadline);
        font.setWeight(QFont::Medium);
        label->setFont(font);
        DS::setForeground(label, DS::secondary());
        blockColumn->addWidget(label);
        // The comparison is with translated words, so it works only while the labels of the
        // changes are made from the same translations. Other changes show their values in one row.
        if (change.label == description || change.label == notes)
            blockColumn->addWidget(new DiffText(change.oldText, change.newText));
        else
            blockColumn->addWidget(valuesRow(change));
        column->addWidget(block);
        // A divider goes only between blocks: three changes get two.
        if (i + 1 < entry.changes.size())
            column->addWidget(new Divider);
    }
    auto *card = new Card(QLocale().toString(entry.date.toDateTime().date(), QLocale::LongFormat), content);
    card->setObjectName(QStringLiteral("entryCard"));
    return card;
}

QWidget *MetaHistoryTab::valuesRow(const ListingChange &change)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *before = DS::plainLabel(QStringLiteral("oldValueLabel"), change.oldText);
    QFont struck = before->font();
    // The strike-through marks the old value even where the colours cannot be told apart.
    struck.setStrikeOut(true);
    before->setFont(struck);
    before->setWordWrap(true);
    DS::setForeground(before, DS::down());
    layout->addWidget(before);
    auto *arrow = new SymbolLabel(QStringLiteral("arrow.right"), 12);
    DS::setForeground(arrow, DS::secondary());
    layout->addWidget(arrow);
    QLabel *after = DS::plainLabel(QStringLiteral("newValueLabel"), change.newText);
    after->setWordWrap(true);
    DS::setForeground(after, DS::up());
    // The new value takes the spare width, so the old value and the arrow stay together on the
    // left.
    layout->addWidget(after, 1);
    return row;
}

} // namespace Zarvel
