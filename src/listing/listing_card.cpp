/*
 * Joins three limited text fields and a box of word chips into one card. Typing in a field sends
 * out the whole listing through edited(), while show() writes a listing into the fields and then
 * has showChips() bring the chips up to date. Typing alone leaves the chips as they were until
 * show() is called with the new listing. The words of the last redraw are kept, so a repeated call
 * with the same words leaves the chip widgets alone.
 */
#include "listing_card.h"

#include "core/l10n.h"
#include "limit_field.h"
#include "simulator_tab.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "word_chip.h"

#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int titleLimit = 30;
constexpr int subtitleLimit = 30;
constexpr int keywordLimit = 100;
constexpr int spacing = 10;
constexpr qreal chipSpacing = 6;
constexpr double wastedOpacity = 0.14;
constexpr double removedOpacity = 0.12;

// Works on its own copy of the colour, so the caller's colour keeps its alpha.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(opacity);
    return color;
}
} // namespace

// Members are initialised in the order of their declaration, so m_chips has to stay declared
// before m_flow, which takes it as an argument.
ListingCard::ListingCard(const QString &title, const QString &subtitle, const QString &namePrefix,
                         QWidget *parent)
    : Card(title, subtitle, nullptr, new QWidget, parent),
      m_title(new LimitField(tx("Başlık"), titleLimit, namePrefix + QStringLiteral("TitleInput"))),
      m_subtitle(
          new LimitField(tx("Alt başlık"), subtitleLimit, namePrefix + QStringLiteral("SubtitleInput"))),
      m_keywords(new LimitField(tx("Kelime alanı (virgülle ayır)"), keywordLimit,
                                namePrefix + QStringLiteral("KeywordsInput"))),
      m_chips(new QWidget), m_flow(new FlowLayout(chipSpacing, m_chips))
{
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (LimitField *field : {m_title, m_subtitle, m_keywords}) {
        column->addWidget(field);
        // Whichever field changed, the signal carries all three texts, read back from the fields.
        connect(field, &LimitField::edited, this, [this] { Q_EMIT edited(listing()); });
    }
    m_chips->setObjectName(QStringLiteral("chipsBox"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_chips->setSizePolicy(policy);
    // A hidden widget takes neither room nor spacing in the column, so a card without chips ends
    // at its last field.
    m_chips->hide();
    column->addWidget(m_chips);
}

Simulator::Listing ListingCard::listing() const
{
    return {m_title->text(), m_subtitle->text(), m_keywords->text()};
}

// This name hides QWidget::show(), so a call without arguments on a ListingCard does not compile;
// setVisible(true) still works. Without `other` the list of removed words is empty.
void ListingCard::show(const Simulator::Listing &listing, const std::optional<Simulator::Listing> &other)
{
    m_title->setText(listing.title);
    m_subtitle->setText(listing.subtitle);
    m_keywords->setText(listing.keywords);
    showChips(Simulator::wasted(listing),
              other ? SimulatorTab::removedWords(*other, listing) : QStringList());
}

// Reads the words back from the layout, so they come in display order: wasted ones first, then
// removed ones.
QStringList ListingCard::chipWords() const
{
    QStringList words;
    for (int i = 0; i < m_flow->count(); ++i) {
        if (auto *chip = qobject_cast<WordChip *>(m_flow->itemAt(i)->widget()))
            words.append(chip->text());
    }
    return words;
}

void ListingCard::showChips(const QStringList &wasted, const QStringList &removed)
{
    // Rebuilt only when a chip changes: a word that moves between the lists keeps its text but not
    // its look.
    if (wasted == m_wasted && removed == m_removed)
        return;
    // Both lists start empty, as the box does, so a first call with two empty lists returns above
    // and the box stays hidden.
    m_wasted = wasted;
    m_removed = removed;
    clearLayout(m_flow);
    for (const QString &word : wasted) {
        auto *chip = new WordChip(word, withOpacity(DS::caution(), wastedOpacity));
        tip(chip, tx("Tekrar. Bu kelime başlıkta, alt başlıkta ya da kelime alanında zaten var."));
        m_flow->addWidget(chip);
    }
    for (const QString &word : removed) {
        auto *chip = new WordChip(word, withOpacity(DS::down(), removedOpacity), true);
        tip(chip, tx("Şimdiki metinde var, yeni metinde yok."));
        m_flow->addWidget(chip);
    }
    // Works both ways: the box appears with the first chip and goes again when both lists are
    // empty.
    m_chips->setVisible(m_flow->count() > 0);
}

} // namespace Zarvel
