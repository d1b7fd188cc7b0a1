/*
 * Assembles the text an AI model is asked with, from the tracked app, its store record, the user's
 * keywords and customer reviews. build() looks up the record, turns it into a shared header and
 * picks a builder by id; the builder awaits what more it needs and appends its data and a Turkish
 * task text. Requests go through the caller's Run, and nothing is kept between calls. A failed
 * record lookup is tolerated, while other request errors, or a lack of reviews to work on, end the
 * build with an exception.
 */
#include "ai_prompts.h"

#include "core/app_language.h"
#include "core/countries.h"
#include "core/graphemes.h"
#include "core/insights_feeds.h"
#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"
#include "services/claude.h"

namespace Zarvel::AIPrompts {

namespace {
// metaPrompt's text names this number too ("ilk 1500 karakter"), so the two must change together.
constexpr qsizetype descriptionCut = 1500;
constexpr qsizetype similarNames = 6;
constexpr int reviewPages = 4;
constexpr qsizetype reviewBodyCut = 400;
constexpr qsizetype fallbackRivals = 3;
constexpr qsizetype rivalsRead = 4;
constexpr int rivalPages = 2;
// The heading in rivalsPrompt says "1-3 yıldızlı", so it has to follow this limit.
constexpr int lowRating = 3;
// Counted per rival: four rivals with 60 lines of 300 characters put up to 72,000 characters of
// review bodies in one prompt.
constexpr qsizetype rivalLines = 60;
constexpr qsizetype rivalBodyCut = 300;

// Turns an Error of the request into an empty optional, so callers handle a failure just like a
// missing record. Exceptions of other types still pass through.
QCoro::Task<std::optional<StoreApp>> lookup(qint64 id, Store *store, Http::Client *http, Run run)
{
    try {
        co_return co_await run(StoreAPI::lookup(*http, id, store->country(), run.context()));
    } catch (const Error &) {
        // The prompt is built from the tracked app alone; the AI service's answer is what can fail.
        co_return std::nullopt;
    }
}

// Ends with a newline, so each builder can append its first heading directly. A missing record and
// a record without a genre both show "-" as the category.
QString header(const TrackedApp &app, const std::optional<StoreApp> &record, const QString &country)
{
    const QString genre =
        record && record->primaryGenreName ? *record->primaryGenreName : QStringLiteral("-");
    return QStringLiteral("Uygulama: ") + app.name + QStringLiteral("\nÜlke: ") + countryName(country) +
           QStringLiteral("\nKategori: ") + genre + u'\n';
}

// The texts and records are taken by value because the coroutine still uses them after its request
// is answered; the store and the client are plain pointers and must outlive it. An Error from
// alsoLike is not caught here and ends the build.
QCoro::Task<QString> metaPrompt(QString head, TrackedApp app, std::optional<StoreApp> record, Store *store,
                                Http::Client *http, Run run)
{
    const QList<StoreApp> similar =
        co_await run(Insights::alsoLike(*http, app.id, store->country(), app.platform, run.context()));
    QStringList names;
    // mid() stops at the end of a shorter list, so fewer than six similar apps, or none, need no
    // extra check.
    for (const StoreApp &each : similar.mid(0, similarNames))
        names.append(each.trackName);
    const QString description =
        record && record->description ? Graphemes::left(*record->description, descriptionCut) : QString();
    co_return head + QStringLiteral("Açıklama (ilk 1500 karakter):\n") + description +
        QStringLiteral("\n\nTakip edilen kelimeler:\n") + keywordTable(store->visibleKeywords()) +
        QStringLiteral("\n\nBenzer/rakip uygulamalar: ") + names.join(QStringLiteral(", ")) +
        QStringLiteral(
            "\n\nGörev: 3 farklı seçenek öner. Her seçenek: Başlık (≤30), Alt başlık (≤30), Kelime "
            "alanı (≤100, virgüllü, boşluksuz). Her birinin karakter sayısını yaz. Sonunda hangi "
            "seçeneği neden önerdiğini 2 cümleyle yaz.");
}

QCoro::Task<QString> reviewsPrompt(QString head, TrackedApp app, Store *store, Http::Client *http, Run run)
{
    const QList<Review> reviews =
        co_await run(Insights::reviews(*http, app.id, store->country(), reviewPages, run.context()));
    // Without reviews there is nothing to count or quote, so the build stops with a message for
    // the user instead of returning a prompt.
    if (reviews.isEmpty())
        throw Claude::APIError(tx("Bu ülkede yorum yok. Başka ülke seç."));
    QStringList lines;
    // A four-star review of version 2.1 titled "Slow" becomes "[4★ v2.1] Slow: " and its cut body.
    // The version is included because the fourth task asks for changes between versions.
    for (const Review &review : reviews)
        lines.append(u'[' + QString::number(review.rating) + QStringLiteral("★ v") + review.version +
                     QStringLiteral("] ") + review.title + QStringLiteral(": ") +
                     Graphemes::left(review.body, reviewBodyCut));
    co_return head + QStringLiteral("Son ") + QString::number(reviews.size()) + QStringLiteral(" yorum:\n") +
        lines.join(u'\n') +
        QStringLiteral(
            "\nGörev: 1) En çok şikâyet edilen 5 konu (her biri için yorum sayısı tahmini ve kısa "
            "alıntı). 2) En çok istenen 5 özellik. 3) Puanı yükseltmek için yapılacak 3 iş. 4) Sürüm "
            "bazında belirgin bir değişim varsa yaz.");
}

// Compares against the other tracked apps, or against up to three similar store apps when no other
// app is tracked. The rivals are read one after another, each with a request for its reviews and
// one for its name.
QCoro::Task<QString> rivalsPrompt(QString head, TrackedApp app, Store *store, Http::Client *http, Run run)
{
    QList<qint64> rivals;
    for (const TrackedApp &other : store->data().apps)
        if (other.id != app.id)
            rivals.append(other.id);
    if (rivals.isEmpty()) {
        const QList<StoreApp> similar =
            co_await run(Insights::alsoLike(*http, app.id, store->country(), app.platform, run.context()));
        for (const StoreApp &each : similar.mid(0, fallbackRivals))
            rivals.append(each.trackId);
    }
    QString sections;
    // Takes rivals in list order: with six other tracked apps, the last two are not read. The
    // similar apps used instead number three at most, so this cut does not touch them.
    for (const qint64 rival : rivals.mid(0, rivalsRead)) {
        const QList<Review> reviews =
            co_await run(Insights::reviews(*http, rival, store->country(), rivalPages, run.context()));
        QStringList lines;
        // The limit counts kept lines, not reviews read: a four-star review is passed over without
        // using up one of the 60.
        for (const Review &review : reviews)
            if (review.rating <= lowRating && lines.size() < rivalLines)
                lines.append(u'[' + QString::number(review.rating) + QStringLiteral("★] ") + review.title +
                             QStringLiteral(": ") + Graphemes::left(review.body, rivalBodyCut));
        const std::optional<StoreApp> record = co_await lookup(rival, store, http, run);
        // A failed lookup costs only the name; the section then carries the numeric id as its
        // heading.
        const QString name = record ? record->trackName : QString::number(rival);
        // A rival without low-rated reviews gets no heading, so empty sections after the loop mean
        // that no rival had any. The check below relies on this.
        if (!lines.isEmpty())
            sections += QStringLiteral("\n## ") + name + u'\n' + lines.join(u'\n');
    }
    if (sections.isEmpty())
        throw Claude::APIError(tx("Rakiplerin düşük puanlı yorumu yok. Önce rakip uygulama ekle."));
    co_return head + QStringLiteral("Rakiplerin 1-3 yıldızlı yorumları:") + sections +
        QStringLiteral("\n\nGörev: Rakip kullanıcılarının en büyük 5 sorunu. Her biri için: hangi rakip, kaç "
                       "yorumda geçiyor (tahmini), ") +
        app.name +
        QStringLiteral(" bu sorunu nasıl çözüp öne çıkabilir, App Store metninde nasıl vurgulanır.");
}
} // namespace

// The language is asked for on each call, so the reply follows the one active at that moment,
// although the task texts of the prompts are Turkish.
QString systemText()
{
    return QStringLiteral(
               "You are an experienced App Store Optimization (ASO) expert. Give short, actionable "
               "advice. Reply in ") +
           AppLanguage::activeEnglishName() +
           QStringLiteral(
               ". Apple rules: title max 30, subtitle max 30, keyword field max 100 characters; "
               "keyword field is comma-separated single words with no spaces; do not repeat words "
               "from the title or subtitle in the keyword field; do not use competitor brand names. "
               "Base your advice on the given data; if data is missing, say so instead of guessing. "
               "Use Markdown headings and bullet points.");
}

// An id other than "meta", even one that build() does not name, gets "medium".
QString effort(const QString &id)
{
    return id == u"meta" ? QStringLiteral("high") : QStringLiteral("medium");
}

// One line per keyword, in the given order; an empty list gives an empty text. A missing change is
// written as "-", but a missing popularity or difficulty as 0, so the model cannot tell those from
// a real zero.
QString keywordTable(const QList<TrackedKeyword> &keywords)
{
    QStringList lines;
    for (const TrackedKeyword &keyword : keywords) {
        const std::optional<qint64> rank = keyword.currentRank();
        const std::optional<qint64> change = keyword.change();
        lines.append(QStringLiteral("- ") + keyword.term + QStringLiteral(": sıra ") + Ranks::text(rank) +
                     QStringLiteral(", değişim ") +
                     (change ? QString::number(*change) : QStringLiteral("-")) +
                     QStringLiteral(", popülerlik ~") + QString::number(keyword.popularity.value_or(0)) +
                     QStringLiteral(", zorluk ") + QString::number(keyword.difficulty.value_or(0)));
    }
    return lines.join(u'\n');
}

// The id selects the task, and the record is looked up first because the header is common to all
// of them. The store and the client are used after suspensions and must live until the task ends.
QCoro::Task<QString> build(QString id, TrackedApp app, Store *store, Http::Client *http, Run run)
{
    const std::optional<StoreApp> record = co_await lookup(app.id, store, http, run);
    const QString head = header(app, record, store->country());
    if (id == u"meta")
        co_return co_await metaPrompt(head, app, record, store, http, run);
    if (id == u"reviews")
        co_return co_await reviewsPrompt(head, app, store, http, run);
    if (id == u"rivals")
        co_return co_await rivalsPrompt(head, app, store, http, run);
    // Reached by every id not matched above. It needs no further request, since the keywords come
    // from the store.
    co_return head + QStringLiteral("Kelime verisi:\n") + keywordTable(store->visibleKeywords()) +
        QStringLiteral("\n\nGörev: Bu hafta yapılacak en önemli 5 işi önceliğe göre yaz. Her iş için neden "
                       "(veriye dayanarak) ve beklenen etki.");
}

} // namespace Zarvel::AIPrompts
