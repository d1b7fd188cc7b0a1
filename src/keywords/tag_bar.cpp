#include "tag_bar.h"

#include "core/l10n.h"
#include "core/store.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Zarvel {

namespace {
constexpr int sidePadding = 20;
constexpr int bottomPadding = 8;
constexpr int chipSpacing = 6;
constexpr int symbolSize = 13;
constexpr qreal chipTextSize = 11;

// Capsule chips: a tinted fill and an accent outline when active, a faint fill when not.
QString chipStyle()
{
    return QStringLiteral(
        "QPushButton { border: 1px solid transparent; border-radius: 11px; padding: 4px 10px;"
        " background: rgba(127, 127, 127, 15); font-weight: normal; }"
        "QPushButton:checked { border-color: palette(highlight); font-weight: 600;"
        " background: %1; }"
        "QPushButton:focus { border-color: palette(highlight); }");
}
} // namespace

TagBar::TagBar(Store &store, QWidget *parent) : QWidget(parent), m_store(store), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("tagBar"));
    m_row->setContentsMargins(sidePadding, 0, sidePadding, bottomPadding);
    m_row->setSpacing(chipSpacing);
    connect(&m_store, &Store::changed, this, &TagBar::rebuild);
    rebuild();
}

std::optional<QString> TagBar::toggled(const std::optional<QString> &filter, const QString &tag)
{
    if (filter == tag)
        return std::nullopt;
    return tag;
}

QPushButton *TagBar::chip(const QString &label, bool on, const QString &name)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    // Tags are data: an ampersand is a character, not a shortcut mark.
    button->setText(QString(label).replace(u'&', QStringLiteral("&&")));
    button->setFont(DS::font(chipTextSize));
    button->setCheckable(true);
    button->setChecked(on);
    button->setFlat(true);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.18f);
    button->setStyleSheet(chipStyle().arg(fill.name(QColor::HexArgb)));
    return button;
}

void TagBar::pick(const std::optional<QString> &filter)
{
    m_store.setTagFilter(filter);
    // Also when nothing changed: a click turned the checkable chip over by itself.
    rebuild();
}

void TagBar::rebuild()
{
    const QStringList tags = m_store.allTags();
    const std::optional<QString> filter = m_store.tagFilter();
    // A filter whose tag no visible keyword carries would otherwise leave an empty table with no
    // way back but a restart: the bar stays while any filter is set.
    setVisible(!tags.isEmpty() || filter.has_value());
    if (m_all && tags == m_shownTags) {
        // The same chips: only the active one moves, and keyboard focus stays where it was.
        m_all->setChecked(!filter);
        for (QPushButton *button : std::as_const(m_chips))
            button->setChecked(filter == button->property("tag").toString());
        return;
    }
    m_shownTags = tags;
    m_chips.clear();
    clearLayout(m_row);

    auto *symbol = new SymbolLabel(QStringLiteral("tag"), symbolSize);
    symbol->setObjectName(QStringLiteral("tagSymbol"));
    DS::setForeground(symbol, DS::secondary());
    tip(symbol, tx("Etikete göre süz. Etiket eklemek için kelimeye sağ tıkla."));
    m_row->addWidget(symbol, 0, Qt::AlignVCenter);

    m_all = chip(tx("Tümü"), !filter, QStringLiteral("allTagsChip"));
    connect(m_all, &QPushButton::clicked, this, [this] { pick(std::nullopt); });
    m_row->addWidget(m_all, 0, Qt::AlignVCenter);
    for (const QString &tag : tags) {
        QPushButton *button = chip(tag, filter == tag, QStringLiteral("tagChip"));
        button->setProperty("tag", tag);
        connect(button, &QPushButton::clicked, this,
                [this, tag] { pick(toggled(m_store.tagFilter(), tag)); });
        m_row->addWidget(button, 0, Qt::AlignVCenter);
        m_chips.append(button);
    }
    m_row->addStretch(1);
    // At once, not on the next turn of the event loop as a layout would.
    for (int i = 0; i < m_row->count(); ++i) {
        if (QWidget *widget = m_row->itemAt(i)->widget())
            widget->show();
    }
}

} // namespace Zarvel
