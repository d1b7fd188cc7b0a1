/*
 * Builds the assistant page and keeps it in step with the shared AIAdvice. A click on an action
 * card or on a regenerate button goes through run to the advice, and the outcome comes back only
 * through its changed signal. When the results then differ from the copy in m_shown, the answer
 * cards are built again; otherwise refresh just updates states on the widgets already there.
 * rebuildAnswers itself ends in refresh, so both paths leave the key notice, the cards and the
 * error in agreement. The table from actions() sets the order of the grid and of the answers, and
 * its ids are the keys of the results.
 */
#include "ai_assistant_tab.h"

#include "ai_action_card.h"
#include "core/l10n.h"
#include "services/ai_advice.h"
#include "services/ai_prompts.h"
#include "services/keychain.h"
#include "services/shortcuts.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/markdown_text.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/symbol_label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr qreal gridMinimum = 240;
constexpr qreal gridSpacing = 12;
constexpr int symbolSize = 16;
constexpr int toolIconSize = 14;

// The button shows only a symbol, so the tip text doubles as its accessible name. It is made
// without a parent and gets one from the layout it is added to.
QToolButton *iconButton(const QString &objectName, const QString &symbol, const QString &tipText)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize({toolIconSize, toolIconSize});
    Icons::apply(button, symbol, DS::secondary());
    button->setAccessibleName(tipText);
    tip(button, tipText);
    return button;
}
} // namespace

// Titles and texts stay untranslated literals here, marked for the translation tools, and go
// through tx where the widgets are made. The order must be the same on each call, since refresh
// pairs this list with m_cards by index.
QList<AIAssistantTab::Action> AIAssistantTab::actions()
{
    return {
        {QStringLiteral("meta"), QT_TRID_NOOP("Metin önerisi"), QStringLiteral("character.cursor.ibeam"),
         QT_TRID_NOOP(
             "Başlık, alt başlık ve kelime alanı için 3 seçenek. Takip ettiğin kelimelere ve rakiplere "
             "bakar.")},
        {QStringLiteral("reviews"), QT_TRID_NOOP("Yorum özeti"), QStringLiteral("star.bubble"),
         QT_TRID_NOOP("En sık geçen 5 şikâyet ve en çok istenen 5 özellik.")},
        {QStringLiteral("rivals"), QT_TRID_NOOP("Rakip fırsatları"),
         QStringLiteral("person.2.badge.gearshape"),
         QT_TRID_NOOP("Rakiplerin 1-3 yıldızlı yorumlarından çıkan fırsatlar.")},
        {QStringLiteral("plan"), QT_TRID_NOOP("Haftalık plan"), QStringLiteral("list.bullet.clipboard"),
         QT_TRID_NOOP("Sıra değişimlerine göre bu hafta yapılacak 5 iş.")},
    };
}

// The widgets that refresh touches have to exist before rebuildAnswers runs at the end, because
// their member pointers are first set in this body.
AIAssistantTab::AIAssistantTab(AIAdvice &advice, Keychain &keychain, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_advice(advice), m_keychain(keychain), m_opener(opener)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    page->setObjectName(QStringLiteral("aiPage"));
    layout->addWidget(page);
    page->addSection(buildHeader());
    m_keyNotice = buildKeyNotice();
    page->addSection(m_keyNotice);

    auto *grid = new CardRow(gridMinimum, gridSpacing);
    grid->setObjectName(QStringLiteral("actionGrid"));
    for (const Action &action : actions()) {
        auto *card = new AIActionCard(action.icon, tx(action.title), tx(action.text));
        card->setObjectName(QStringLiteral("actionCard"));
        // The click handler outlives the temporary list that action refers to, so it captures its
        // own copy of the id.
        const QString id = action.id;
        connect(card, &AIActionCard::clicked, this, [this, id] { run(id); });
        // Appended in table order: card n belongs to entry n of actions(), which refresh relies
        // on.
        m_cards.append(card);
        grid->addCard(card);
    }
    page->addSection(grid);

    auto *errorRow = new QWidget;
    auto *errorLayout = new QHBoxLayout(errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto *errorSymbol = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), symbolSize);
    m_errorLabel = DS::plainLabel(QStringLiteral("errorLabel"), QString());
    m_errorLabel->setWordWrap(true);
    errorLayout->addWidget(errorSymbol, 0, Qt::AlignTop);
    errorLayout->addWidget(m_errorLabel, 1);
    DS::setForeground(errorRow, DS::down());
    m_errorCard = new Card(errorRow);
    m_errorCard->setObjectName(QStringLiteral("errorCard"));
    page->addSection(m_errorCard);

    auto *answers = new QWidget;
    answers->setObjectName(QStringLiteral("answers"));
    m_answers = new QVBoxLayout(answers);
    m_answers->setContentsMargins(0, 0, 0, 0);
    m_answers->setSpacing(16);
    page->addSection(answers);

    // A change that leaves the results alone, such as one that only concerns the running action or
    // the error, keeps the existing answer widgets and updates states only.
    connect(&m_advice, &AIAdvice::changed, this, [this] {
        if (m_advice.results() != m_shown)
            rebuildAnswers();
        else
            refresh();
    });
    // A key stored or removed in the settings shows at once.
    connect(&m_keychain, &Keychain::changed, this, &AIAssistantTab::refresh);
    // The advice may hold answers from before this page was made, so they are drawn at once. This
    // call also sets the first state of the notice, the cards and the error.
    rebuildAnswers();
    // Its first read announces the key through `changed`.
    m_keychain.get(QString(Keychain::claudeKey));
}

// The model name is filled in after translation, so a translated text has to keep the %@
// placeholder.
QWidget *AIAssistantTab::buildHeader()
{
    auto *header =
        new PageHeader(tx("AI Asistan"), fill(tx("Claude, Zarvel verine bakıp öneri yazar. Model: %@"),
                                              QString(AIPrompts::modelName)));
    header->addLeading(new SymbolLabel(QStringLiteral("sparkles"), symbolSize));
    return header;
}

// The notice is always built, and refresh decides whether it shows. Its button only emits
// settingsRequested; opening the settings is left to the receiver.
QWidget *AIAssistantTab::buildKeyNotice()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *key = new SymbolLabel(QStringLiteral("key.fill"), symbolSize);
    DS::setForeground(key, DS::caution());
    layout->addWidget(key);
    auto *text = new QLabel(fill(tx("Önce Ayarlar'dan (%@) Claude API anahtarını ekle."),
                                 Shortcuts::shown(Shortcuts::settings())));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    auto *open = new QPushButton(tx("Ayarları aç"));
    open->setObjectName(QStringLiteral("openSettingsButton"));
    open->setFlat(true);
    open->setCursor(Qt::PointingHandCursor);
    DS::setForeground(open, palette().color(QPalette::Link));
    connect(open, &QPushButton::clicked, this, &AIAssistantTab::settingsRequested);
    layout->addWidget(open);
    auto *card = new Card(row);
    card->setObjectName(QStringLiteral("keyNoticeCard"));
    return card;
}

// Reads the key, the running action and the error anew and pushes them to the widgets. It takes
// m_shown as it stands, so new results have to come in through rebuildAnswers.
void AIAssistantTab::refresh()
{
    const bool hasKey = m_keychain.has(Keychain::claudeKey);
    const std::optional<QString> running = m_advice.running();
    const std::optional<QString> error = m_advice.error();
    m_keyNotice->setVisible(!hasKey);
    const QList<Action> all = actions();
    for (qsizetype index = 0; index < m_cards.size(); ++index) {
        AIActionCard *card = m_cards.at(index);
        // One action runs at a time: while any is under way, or without a key, the whole grid is
        // disabled and not just the card that was clicked.
        card->setEnabled(!running && hasKey);
        // An empty optional never equals an id, so no card shows as running when the advice is
        // idle. With "reviews" running and an answer for "meta", the first card gets (false, true)
        // and the second (true, false).
        card->setState(running == all.at(index).id, m_shown.contains(all.at(index).id));
    }
    m_errorCard->setVisible(error.has_value());
    m_errorLabel->setText(error.value_or(QString()));
    // rebuildAnswers replaces these buttons, so they are looked up by object name on each call
    // instead of being held as pointers. The name has to match the one given there.
    for (QToolButton *regenerate : findChildren<QToolButton *>(QStringLiteral("regenerateButton")))
        regenerate->setEnabled(!running);
}

// Copies the results into m_shown first, as that copy is what the changed handler compares with,
// then replaces all the answer cards.
void AIAssistantTab::rebuildAnswers()
{
    m_shown = m_advice.results();
    clearLayout(m_answers);
    // Walks the action table and not the map, which would sort by key: "meta", "plan", "reviews",
    // "rivals" instead of "meta", "reviews", "rivals", "plan". A result whose id is not in the
    // table gets no card.
    for (const Action &action : actions()) {
        const auto answer = m_shown.constFind(action.id);
        if (answer == m_shown.cend())
            continue;
        auto *trailing = new QWidget;
        auto *buttons = new QHBoxLayout(trailing);
        buttons->setContentsMargins(0, 0, 0, 0);
        QToolButton *copy =
            iconButton(QStringLiteral("copyButton"), QStringLiteral("doc.on.doc"), tx("Kopyala"));
        const QString id = action.id;
        // The text is read from the advice at the click, not captured when the card is built. An
        // id without a result would give an empty string.
        connect(copy, &QToolButton::clicked, this, [this, id] {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(m_advice.results().value(id));
        });
        QToolButton *regenerate = iconButton(QStringLiteral("regenerateButton"),
                                             QStringLiteral("arrow.clockwise"), tx("Yeniden oluştur"));
        connect(regenerate, &QToolButton::clicked, this, [this, id] { run(id); });
        buttons->addWidget(copy);
        buttons->addWidget(regenerate);
        auto *text = new MarkdownText(m_opener, *answer);
        text->setObjectName(QStringLiteral("answerText"));
        auto *card = new Card(tx(action.title), QString(), trailing, text);
        card->setObjectName(QStringLiteral("answerCard"));
        // The answer cards share one object name; this property tells which action a card belongs
        // to.
        card->setProperty("action", action.id);
        m_answers->addWidget(card);
    }
    // The new regenerate buttons start out enabled, so the running state has to be applied to them
    // after they are built.
    refresh();
}

// Draws nothing itself: the cards change when the advice announces the run through changed.
void AIAssistantTab::run(const QString &id)
{
    m_advice.run(id);
}

} // namespace Zarvel
