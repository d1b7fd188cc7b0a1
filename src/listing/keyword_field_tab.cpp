/*
 * Suggests a keyword field from the tracked keywords and the title and subtitle typed here. Each
 * edit or store change runs refresh(), which gets a suggestion from Insights::keywordField and
 * updates the field text, the length bar and the word chips. m_suggestion holds what is on screen,
 * and copy() puts that same text on the clipboard. showEvent() fills in the title and subtitle
 * from the selected app's name while the title is empty.
 */
#include "keyword_field_tab.h"

#include "char_bar.h"
#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/store.h"
#include "limit_field.h"
#include "ui/adaptive_stack.h"
#include "ui/canvas_box.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/flow_layout.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "word_chip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int fieldLimit = 100;
constexpr int textLimit = 30;
constexpr qreal stackSpacing = 16;
constexpr qreal stackBreakpoint = 640;
constexpr qreal chipSpacing = 6;
constexpr double usedOpacity = 0.06;
constexpr double fieldOpacity = 0.04;
constexpr int fieldPadding = 10;
constexpr qreal fieldRadius = 8;

QColor primaryAt(double opacity)
{
    QColor color = DS::primary();
    color.setAlphaF(opacity);
    return color;
}
} // namespace

KeywordFieldTab::KeywordFieldTab(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store),
      m_title(new LimitField(tx("Başlık"), textLimit, QStringLiteral("titleInput"))),
      m_subtitle(new LimitField(tx("Alt başlık"), textLimit, QStringLiteral("subtitleInput")))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;

    page->addSection(
        new PageHeader(tx("Kelime alanı"), tx("Başlık ve alt başlıktaki kelimeler tekrar yazılmaz. Önce "
                                              "popülerliği yüksek, zorluğu düşük ve henüz ilk 10'da "
                                              "olmayan kelimeler gelir.")));

    auto *cards = new QWidget;
    auto *stack = new AdaptiveStack(stackSpacing, stackBreakpoint, cards);
    auto *textBox = new QWidget;
    auto *textColumn = new QVBoxLayout(textBox);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_subtitle);
    stack->addWidget(new Card(tx("Metin"), textBox));
    // Creates the button, labels, bar and chip layout that refresh() uses, so it must come before
    // the first refresh() below.
    stack->addWidget(buildFieldCard());
    page->addSection(cards);
    layout->addWidget(page);

    // LimitField sends this signal for typing but not for its setText(), so code that sets the
    // texts must call refresh() itself, as showEvent() does.
    connect(m_title, &LimitField::edited, this, &KeywordFieldTab::refresh);
    connect(m_subtitle, &LimitField::edited, this, &KeywordFieldTab::refresh);
    connect(&m_store, &Store::changed, this, &KeywordFieldTab::refresh);
    refresh();
}

QWidget *KeywordFieldTab::buildFieldCard()
{
    m_copy = new QPushButton;
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &KeywordFieldTab::copy);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_empty = new QLabel(tx("Önce bu ülkede kelime takip et."));
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    DS::setForeground(m_empty, DS::secondary());
    column->addWidget(m_empty);

    m_filled = new QWidget;
    auto *filled = new QVBoxLayout(m_filled);
    filled->setContentsMargins(0, 0, 0, 0);
    m_field = DS::plainLabel(QStringLiteral("suggestionLabel"), DS::monospaced(DS::TextStyle::Body));
    m_field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_field->setFocusPolicy(Qt::StrongFocus);
    m_field->setWordWrap(true);
    m_field->setAccessibleName(tx("Önerilen kelime alanı"));
    filled->addWidget(
        new CanvasBox(m_field, fieldPadding, fieldRadius, [] { return primaryAt(fieldOpacity); }));
    m_bar = new CharBar;
    m_bar->setObjectName(QStringLiteral("charBar"));
    filled->addWidget(m_bar);
    auto *chips = new QWidget;
    chips->setObjectName(QStringLiteral("chipsBox"));
    // The chips wrap, so the box needs more height when it gets narrower. The policy lets the
    // parent layout ask for the height that fits a width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    chips->setSizePolicy(policy);
    m_chips = new FlowLayout(chipSpacing, chips);
    filled->addWidget(chips);
    column->addWidget(m_filled);
    return new Card(tx("Önerilen kelime alanı"), QString(), m_copy, content);
}

void KeywordFieldTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Keeps a title that is already there, whether typed or filled in earlier, even if another app
    // has been selected since. A title the user has emptied is filled again the next time the tab
    // is shown, and the subtitle is replaced with it.
    if (!m_title->text().isEmpty())
        return;
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app)
        return;
    const auto [title, subtitle] = defaultTexts(app->name);
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // One call after both texts are set, so no suggestion is computed from a new title and an old
    // subtitle.
    refresh();
}

std::pair<QString, QString> KeywordFieldTab::defaultTexts(const QString &name)
{
    const QString separator = QStringLiteral(" - ");
    const QStringList pieces = name.split(separator);
    // The title is the part before the first separator and the subtitle is all the rest with its
    // separators put back: "A - B - C" gives "A" and "B - C". A name without " - ", such as "A-B",
    // becomes the title with an empty subtitle. split() returns at least one piece even for an
    // empty name, so first() has something to return.
    return {pieces.first(), pieces.size() >= 2 ? pieces.mid(1).join(separator) : QString()};
}

void KeywordFieldTab::refresh()
{
    const Insights::KeywordFieldSuggestion next =
        Insights::keywordField(m_store.visibleKeywords(), m_title->text(), m_subtitle->text(), fieldLimit);
    // The copied state refers to the field text alone. New used or dropped words with the same
    // field leave it as it is.
    if (next.field != m_suggestion.field)
        m_copied = false;
    // Must be compared before m_suggestion is overwritten on the next line.
    const bool changed = next != m_suggestion;
    m_suggestion = next;
    showCopyState();
    m_empty->setVisible(m_suggestion.field.isEmpty());
    m_filled->setVisible(!m_suggestion.field.isEmpty());
    // An unchanged suggestion leaves the label and chips alone, which avoids rebuilding them on
    // each store change. The button and visibility above are updated either way. The chip count
    // lets the first call through, when an empty suggestion equals the default one.
    if (!changed && m_chips->count() > 0)
        return;
    m_field->setText(m_suggestion.field);
    m_bar->setCount(Graphemes::count(m_suggestion.field), fieldLimit);
    clearLayout(m_chips);
    // Accepted words come first on a faint fill; the dropped ones follow in the secondary colour
    // with a tip saying they did not fit.
    for (const QString &word : std::as_const(m_suggestion.used))
        m_chips->addWidget(new WordChip(word, primaryAt(usedOpacity)));
    for (const QString &word : std::as_const(m_suggestion.dropped)) {
        auto *chip = new WordChip(word, Qt::transparent, true);
        DS::setForeground(chip, DS::secondary());
        tip(chip, tx("Sığmadı"));
        m_chips->addWidget(chip);
    }
}

void KeywordFieldTab::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_suggestion.field);
    // Stays set until refresh() sees a different field, so the button goes on saying "copied"
    // while the clipboard text still matches the suggestion.
    m_copied = true;
    showCopyState();
}

void KeywordFieldTab::showCopyState()
{
    m_copy->setText(m_copied ? tx("Kopyalandı") : tx("Kopyala"));
    Icons::apply(m_copy, m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"),
                 DS::primary());
    // Nothing can be copied from an empty suggestion, so the button is disabled until there is
    // one.
    m_copy->setEnabled(!m_suggestion.field.isEmpty());
}

} // namespace Zarvel
