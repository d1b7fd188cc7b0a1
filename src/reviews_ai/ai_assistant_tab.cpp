#include "ai_assistant_tab.h"

#include "ai_action_card.h"
#include "core/l10n.h"
#include "core/store.h"
#include "services/ai_prompts.h"
#include "services/keychain.h"
#include "ui/card.h"
#include "ui/card_row.h"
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

AIAssistantTab::AIAssistantTab(Store &store, Keychain &keychain, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_keychain(keychain), m_opener(opener), m_appId(store.selectedAppId()),
      m_advice(store, keychain)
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
        const QString id = action.id;
        connect(card, &AIActionCard::clicked, this, [this, id] { run(id); });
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

    connect(&m_advice, &AIAdvice::answered, this, [this](const QString &id, const QString &answer) {
        m_running.reset();
        m_results.insert(id, answer);
        rebuildAnswers();
    });
    connect(&m_advice, &AIAdvice::failed, this, [this](const QString &message) {
        m_running.reset();
        m_error = message;
        refresh();
    });
    // An answer for the app that was selected before belongs to no card on this one.
    connect(&m_advice, &AIAdvice::dropped, this, [this] {
        m_running.reset();
        refresh();
    });
    connect(&m_store, &Store::selectedAppChanged, this, &AIAssistantTab::appChanged);
    // A key stored or removed in the settings shows at once.
    connect(&m_keychain, &Keychain::changed, this, &AIAssistantTab::refresh);
    refresh();
    // Its first read announces the key through `changed`.
    m_keychain.get(QString(Keychain::claudeKey));
}

QWidget *AIAssistantTab::buildHeader()
{
    auto *header =
        new PageHeader(tx("AI Asistan"), fill(tx("Claude, Zarvel verine bakıp öneri yazar. Model: %@"),
                                              QString(AIPrompts::modelName)));
    header->addLeading(new SymbolLabel(QStringLiteral("sparkles"), symbolSize));
    return header;
}

QWidget *AIAssistantTab::buildKeyNotice()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *key = new SymbolLabel(QStringLiteral("key.fill"), symbolSize);
    DS::setForeground(key, DS::caution());
    layout->addWidget(key);
    auto *text = new QLabel(tx("Önce Ayarlar'dan (⌘,) Claude API anahtarını ekle."));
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

void AIAssistantTab::refresh()
{
    const bool hasKey = m_keychain.has(Keychain::claudeKey);
    m_keyNotice->setVisible(!hasKey);
    const QList<Action> all = actions();
    for (qsizetype index = 0; index < m_cards.size(); ++index) {
        AIActionCard *card = m_cards.at(index);
        card->setEnabled(!m_running && hasKey);
        card->setState(m_running == all.at(index).id, m_results.contains(all.at(index).id));
    }
    m_errorCard->setVisible(m_error.has_value());
    m_errorLabel->setText(m_error.value_or(QString()));
    for (QToolButton *regenerate : findChildren<QToolButton *>(QStringLiteral("regenerateButton")))
        regenerate->setEnabled(!m_running);
}

void AIAssistantTab::rebuildAnswers()
{
    while (QLayoutItem *item = m_answers->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Action &action : actions()) {
        const auto answer = m_results.constFind(action.id);
        if (answer == m_results.cend())
            continue;
        auto *trailing = new QWidget;
        auto *buttons = new QHBoxLayout(trailing);
        buttons->setContentsMargins(0, 0, 0, 0);
        QToolButton *copy =
            iconButton(QStringLiteral("copyButton"), QStringLiteral("doc.on.doc"), tx("Kopyala"));
        const QString id = action.id;
        connect(copy, &QToolButton::clicked, this, [this, id] {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(m_results.value(id));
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
        card->setProperty("action", action.id);
        m_answers->addWidget(card);
    }
    refresh();
}

void AIAssistantTab::appChanged()
{
    if (m_store.selectedAppId() == m_appId)
        return;
    m_appId = m_store.selectedAppId();
    m_advice.dropOutcome();
    m_results.clear();
    m_error.reset();
    rebuildAnswers();
}

void AIAssistantTab::run(const QString &id)
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app || m_running)
        return;
    m_running = id;
    m_error.reset();
    refresh();
    m_advice.start(id, *app);
}

} // namespace Zarvel
