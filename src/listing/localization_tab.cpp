/*
 * Spreads the words of the tracked keywords over the keyword fields of a storefront's languages
 * and shows each field with its length and a copy button. refresh() runs at construction and
 * whenever the store reports a change: it looks up the languages of the store's country, has
 * plan() fill their fields and rebuilds everything below the header. languages() and plan() are
 * static and use no store or widget, so the distribution depends on their arguments alone.
 */
#include "localization_tab.h"

#include "core/countries.h"
#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/store.h"
#include "core/words.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
// Commas count towards it. The count label and the header text spell out 100 themselves, so a
// change here has to reach them too.
constexpr qsizetype fieldLimit = 100;
} // namespace

LocalizationTab::LocalizationTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    page->addSection(
        new PageHeader(tx("Çapraz yerelleştirme"),
                       tx("Bazı mağazalar birden çok dilin kelime alanını sayar. Böylece 100 karakterden "
                          "fazlasını kullanırsın. Liste resmi değil, ASO topluluklarından gelir. Önemli "
                          "değişiklikten önce test et.")));
    auto *content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    page->addSection(content);
    layout->addWidget(page);
    connect(&m_store, &Store::changed, this, &LocalizationTab::refresh);
    // The signal reports later changes only, so the first plan is drawn here, once m_content is
    // set.
    refresh();
}

// The table is built at the first call and kept. Keys are compared exactly, so "us" is found and
// "US" is not; an unknown country gives an empty list. The order of the languages matters, because
// plan() gives the most popular words to the first one.
QStringList LocalizationTab::languages(const QString &country)
{
    static const QHash<QString, QStringList> locales = {
        {QStringLiteral("us"),
         {QStringLiteral("English (U.S.)"), QStringLiteral("Spanish (Mexico)"),
          QStringLiteral("Chinese (Simplified)"), QStringLiteral("Chinese (Traditional)"),
          QStringLiteral("French"), QStringLiteral("Korean"), QStringLiteral("Portuguese (Brazil)"),
          QStringLiteral("Russian"), QStringLiteral("Vietnamese"), QStringLiteral("Arabic")}},
        {QStringLiteral("ca"), {QStringLiteral("English (Canada)"), QStringLiteral("French (Canada)")}},
        {QStringLiteral("gb"), {QStringLiteral("English (U.K.)")}},
        {QStringLiteral("mx"), {QStringLiteral("Spanish (Mexico)"), QStringLiteral("English (U.S.)")}},
        {QStringLiteral("de"), {QStringLiteral("German")}},
        {QStringLiteral("fr"), {QStringLiteral("French")}},
        {QStringLiteral("tr"), {QStringLiteral("Turkish")}},
        {QStringLiteral("jp"), {QStringLiteral("Japanese")}},
        {QStringLiteral("br"), {QStringLiteral("Portuguese (Brazil)")}},
    };
    return locales.value(country);
}

// Flattens the keywords into one pool of distinct words, then packs the pool into the fields in
// order. It never goes back to fill a gap with a shorter word from further on, so popularity order
// holds across the fields.
LocalizationTab::Plan LocalizationTab::plan(const QStringList &languages, const QString &appName,
                                            const QList<TrackedKeyword> &keywords)
{
    const QStringList nameList = Words::split(appName, Words::outsideText());
    const QSet<QString> nameWords(nameList.begin(), nameList.end());
    QList<TrackedKeyword> sorted = keywords;
    // Sorts a copy, so the caller's list keeps its order. A keyword without a popularity counts as
    // 0, and the stable sort leaves equal ones in the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return a.popularity.value_or(0) > b.popularity.value_or(0);
    });
    QStringList pool;
    for (const TrackedKeyword &keyword : std::as_const(sorted)) {
        // The first occurrence decides a word's place. With the app name "photo" and the terms
        // "photo editor" (60) and "editor pro" (40), the pool becomes editor, pro.
        for (const QString &word : Words::split(keyword.term, Words::outsideText())) {
            if (!nameWords.contains(word) && !pool.contains(word))
                pool.append(word);
        }
    }
    Plan result;
    // Runs on across the languages and is never reset, which is what keeps a word from landing in
    // two fields.
    qsizetype cursor = 0;
    for (const QString &language : languages) {
        QString field;
        while (cursor < pool.size()) {
            // The comma is counted from the second word on: a field of 95 characters takes a word
            // of 4 (95 + 1 + 4 = 100) but not one of 5 (101).
            const QString candidate = field.isEmpty() ? pool[cursor] : field + u',' + pool[cursor];
            // The word that does not fit opens the next language's field.
            if (Graphemes::count(candidate) > fieldLimit)
                break;
            field = candidate;
            ++cursor;
        }
        // Appended even when the pool has run out, so each language keeps its entry, if need be
        // with an empty field.
        result.append({language, field});
    }
    return result;
}

// Clears first, because both the empty card and the plan are added to the same layout.
void LocalizationTab::refresh()
{
    clearLayout(m_content);
    const QString country = m_store.country();
    const QStringList langs = languages(country);
    if (langs.isEmpty()) {
        auto *empty = new EmptyCard(
            QStringLiteral("globe"), tx("Bu ülke için veri yok"),
            tx("Bu ülkenin dil listesi bilinmiyor. Sağ üstten ABD, Kanada ya da Meksika'yı seç."));
        empty->setObjectName(QStringLiteral("emptyCard"));
        m_content->addWidget(empty);
        return;
    }
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // Without a selected app, plan() gets an empty name and has no name words to leave out.
    const Plan fields = plan(langs, app ? app->name : QString(), m_store.visibleKeywords());

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    for (const auto &[language, field] : fields) {
        auto *block = new QWidget;
        block->setObjectName(QStringLiteral("languageBlock"));
        auto *blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(4);
        auto *row = new QHBoxLayout;
        QLabel *name = DS::plainLabel(QStringLiteral("languageLabel"), language);
        QFont semibold = name->font();
        semibold.setWeight(QFont::DemiBold);
        name->setFont(semibold);
        row->addWidget(name, 1);
        // Counted the same way as in plan(), so the figure agrees with the limit applied there.
        QLabel *count = DS::plainLabel(QStringLiteral("countLabel"),
                                       QString::number(Graphemes::count(field)) + QStringLiteral("/100"));
        count->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
        DS::setForeground(count, DS::secondary());
        row->addWidget(count);
        auto *copy = new QToolButton;
        copy->setObjectName(QStringLiteral("copyButton"));
        copy->setAutoRaise(true);
        Icons::apply(copy, QStringLiteral("doc.on.doc"), DS::primary());
        // The button shows only an icon, so assistive tools need the name in words.
        copy->setAccessibleName(tx("Kelime alanını kopyala"));
        tip(copy, tx("Kelime alanını kopyala"));
        // With an empty field a click would only wipe the clipboard.
        copy->setEnabled(!field.isEmpty());
        // The capture copies the field, since the plan is gone once refresh() returns and the
        // click comes later.
        connect(copy, &QToolButton::clicked, this, [text = field] {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(text);
        });
        row->addWidget(copy);
        blockColumn->addLayout(row);
        // An empty field shows a hint in place of the value. The hint keeps the plain font and the
        // secondary colour, so it does not pass for keywords.
        QLabel *value = field.isEmpty() ? DS::plainLabel(QStringLiteral("fieldLabel"),
                                                         tx("Kelime kalmadı. Daha fazla kelime takip et."))
                                        : DS::plainLabel(QStringLiteral("fieldLabel"), field);
        if (!field.isEmpty())
            value->setFont(DS::monospaced(DS::TextStyle::Callout));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        DS::setForeground(value, field.isEmpty() ? DS::secondary() : DS::primary());
        blockColumn->addWidget(value);
        column->addWidget(block);
        column->addWidget(new Divider);
    }
    // The total is the room the languages offer together, not the characters used: the 10
    // languages of "us" give 10 * 100 = 1000.
    auto *card = new Card(
        fill(tx("%@ · Dil: %lld · Toplam karakter: %lld"), countryName(country), qint64(langs.size()),
             qint64(langs.size() * fieldLimit)),
        tx("Kelimeler popülerliğe göre dağıtıldı. Başlıktaki kelimeler çıkarıldı, her kelime bir kez geçer."),
        nullptr, body);
    card->setObjectName(QStringLiteral("planCard"));
    m_content->addWidget(card);
}

} // namespace Zarvel
