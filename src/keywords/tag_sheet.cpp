/*
 * Shows the chosen keywords' tags as removable buttons and other tags as buttons to add, with a
 * field for typing a new one. Clicks and typed tags only write to the store through setTags(). The
 * store's changed signal then leads to rebuild(), which computes both lists again and refills the
 * two flows if either differs. The widgets around the flows are built once, in the constructor.
 */
#include "tag_sheet.h"

#include "core/l10n.h"
#include "core/store.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int sheetWidth = 400;
constexpr int padding = 20;
constexpr int stackSpacing = 12;
constexpr int headingSpacing = 2;
constexpr qreal flowSpacing = 6;
constexpr int chipIconSize = 10;
constexpr qreal chipTextSize = 11;

// Takes the list by value, so the caller's copy keeps its order.
QStringList distinctSorted(QStringList tags)
{
    // Plain code-point order: QString's operator< compares UTF-16 units, which keeps that order
    // for everything outside the surrogate range.
    std::sort(tags.begin(), tags.end());
    // std::unique drops only adjacent equals, so the sort must come first: b, a, b becomes a, b, b
    // and then a, b.
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}
} // namespace

TagSheet::TagSheet(Store &store, QSet<QUuid> ids, QStringList presets, QWidget *parent)
    : Sheet(tx("Etiketler"), QSize(sheetWidth, 0), DS::TextStyle::Title3, parent), m_store(store),
      m_ids(std::move(ids)), m_presets(std::move(presets))
{
    column()->setContentsMargins(padding, padding, padding, padding);
    column()->setSpacing(stackSpacing);
    if (m_ids.size() >= 2) {
        // The count reads as part of the title: a heading of its own, closer than the column's spacing.
        auto *heading = new QVBoxLayout;
        heading->setSpacing(headingSpacing);
        // A widget belongs in one layout at a time, so the title leaves the column before it joins
        // the heading, which then takes the column's first place.
        column()->removeWidget(titleLabel());
        heading->addWidget(titleLabel());
        auto *count = new QLabel(fill(tx("Seçili kelime: %lld"), m_ids.size()));
        count->setObjectName(QStringLiteral("selectedCountLabel"));
        DS::setForeground(count, DS::secondary());
        heading->addWidget(count);
        column()->insertLayout(0, heading);
    }

    m_currentBox = new QWidget;
    m_currentBox->setObjectName(QStringLiteral("currentTags"));
    m_currentFlow = new FlowLayout(flowSpacing, m_currentBox);
    m_currentFlow->setContentsMargins(0, 0, 0, 0);
    column()->addWidget(m_currentBox);

    auto *addRow = new QHBoxLayout;
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("newTagInput"));
    m_field->setPlaceholderText(tx("Yeni etiket"));
    m_field->setAccessibleName(m_field->placeholderText());
    // Routes the field's key presses through eventFilter() before the field handles them.
    m_field->installEventFilter(this);
    addRow->addWidget(m_field, 1);
    auto *add = new QPushButton(tx("Ekle"));
    add->setObjectName(QStringLiteral("addTagButton"));
    // Push buttons in a dialog are auto-default, so with focus this one would take over Return
    // from "Bitti".
    add->setAutoDefault(false);
    add->setEnabled(false);
    // Spaces alone enable it: the store then adds nothing.
    connect(m_field, &QLineEdit::textChanged, add,
            [add](const QString &text) { add->setEnabled(!text.isEmpty()); });
    connect(add, &QPushButton::clicked, this, &TagSheet::addTyped);
    addRow->addWidget(add);
    column()->addLayout(addRow);

    auto *presetsTitle = new QLabel(tx("Hazır etiketler"));
    presetsTitle->setObjectName(QStringLiteral("offeredTitleLabel"));
    presetsTitle->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(presetsTitle, DS::secondary());
    column()->addWidget(presetsTitle);
    auto *offeredBox = new QWidget;
    offeredBox->setObjectName(QStringLiteral("offeredTags"));
    m_offeredFlow = new FlowLayout(flowSpacing, offeredBox);
    m_offeredFlow->setContentsMargins(0, 0, 0, 0);
    column()->addWidget(offeredBox);

    footer()->addStretch(1);
    auto *done = new QPushButton(tx("Bitti"));
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer()->addWidget(done);

    connect(&m_store, &Store::changed, this, &TagSheet::rebuild);
    // Comes last because it fills both flows and shows or hides m_currentBox, which must exist by
    // then.
    rebuild();
}

// This is a union, not an intersection: if one keyword has x and y and another only y, the result
// is x, y. Ids that match no keyword add nothing.
QStringList TagSheet::current() const
{
    QStringList tags;
    for (const TrackedKeyword &k : m_store.data().keywords) {
        if (m_ids.contains(k.id))
            tags += k.tags.value_or(QStringList());
    }
    return distinctSorted(tags);
}

QStringList TagSheet::offered(const QStringList &presets, const QStringList &allTags,
                              const QStringList &current)
{
    // Presets b and c with store tags a and b merge to a, b, c; if a is current, b and c remain.
    QStringList tags = distinctSorted(presets + allTags);
    tags.removeIf([&current](const QString &tag) { return current.contains(tag); });
    return tags;
}

QStringList TagSheet::offered() const
{
    return offered(m_presets, m_store.allTags(), current());
}

void TagSheet::addTyped()
{
    // Copied before the field is cleared. Clearing also emits textChanged, which disables the add
    // button again.
    const QString tag = m_field->text();
    m_field->clear();
    m_store.setTags(m_ids, tag, std::nullopt);
}

bool TagSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the field adds its tag; it does not reach "Bitti".
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        // Key_Return is the main key and Key_Enter the one on the keypad.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addTyped();
            return true;
        }
    }
    return Sheet::eventFilter(watched, event);
}

QWidget *TagSheet::tagButton(const QString &tag, const QString &symbol, const QString &name)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right to left puts the cross after the text, while the plus of an offered tag stays in
    // front.
    button->setLayoutDirection(symbol == QLatin1String("xmark") ? Qt::RightToLeft : Qt::LeftToRight);
    button->setFont(DS::font(chipTextSize));
    button->setIconSize({chipIconSize, chipIconSize});
    Icons::apply(button, symbol, DS::primary());
    // A single ampersand would be taken as a shortcut mark, so "R&D" is set as "R&&D" and shows as
    // "R&D". The property below keeps the tag unchanged.
    button->setText(QString(tag).replace(u'&', QStringLiteral("&&")));
    button->setProperty("tag", tag);
    return button;
}

void TagSheet::refill(FlowLayout *flow, const QStringList &tags, bool removing)
{
    clearLayout(flow);
    for (const QString &tag : tags) {
        QWidget *button =
            tagButton(tag, removing ? QStringLiteral("xmark") : QStringLiteral("plus"),
                      removing ? QStringLiteral("removeTagButton") : QStringLiteral("offeredTagButton"));
        if (removing)
            hint(button, tx("Etiketi kaldır"));
        // The tag is captured by copy, because the list comes from a local of rebuild() that is
        // gone by the time of a click. In setTags() the second argument is the tag to add and the
        // third the tag to remove; the unused one is nullopt.
        connect(static_cast<QToolButton *>(button), &QToolButton::clicked, this, [this, tag, removing] {
            if (removing)
                m_store.setTags(m_ids, std::nullopt, tag);
            else
                m_store.setTags(m_ids, tag, std::nullopt);
        });
        flow->addWidget(button);
        // At once, not on the next turn of the event loop as a layout would.
        button->show();
    }
}

void TagSheet::rebuild()
{
    const QStringList now = current();
    const QStringList offers = offered();
    // A store change that leaves both lists alike keeps the present buttons. m_built lets the
    // first call through even when both lists are empty, as they would equal the initial members
    // and m_currentBox would never be hidden.
    if (m_built && now == m_shownCurrent && offers == m_shownOffered)
        return;
    m_built = true;
    m_shownCurrent = now;
    m_shownOffered = offers;
    refill(m_currentFlow, now, true);
    // An empty box is hidden so that it takes no room or spacing in the column.
    m_currentBox->setVisible(!now.isEmpty());
    refill(m_offeredFlow, offers, false);
    // Runs after both refills so that the sheet's new size accounts for the new buttons.
    adjustSize();
}

} // namespace Zarvel
