/*
 * Grades a store listing with fixed rules and turns the grades into scores from 0 to 100. A run
 * hands the listing, its keywords and the tracked apps to a Builder, which walks the four areas in
 * order and appends one weighted check per rule. The scores are not stored: they are worked out
 * from the checks on request, as the weight earned over the weight possible. Everything is
 * computed from the arguments and the given time, so apart from the fresh check ids the same input
 * gives the same audit.
 */
#include "aso_audit.h"

#include "core/graphemes.h"
#include "core/internet_date.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zarvel {

namespace {
using Area = ASOAudit::Area;
using Status = ASOAudit::Status;
using FixTarget = ASOAudit::FixTarget;

// Indexed by the value of Area, so the order here must follow the enum. The texts serve as raw
// values and as translation keys alike.
constexpr std::array<const char *, 4> areaKeys = {QT_TRID_NOOP("Metin"), QT_TRID_NOOP("Kelimeler"),
                                                  QT_TRID_NOOP("Görseller"), QT_TRID_NOOP("Puan ve yorum")};

// Thresholds of the rules; a value at a bound belongs to the better status.
Status grade(qint64 n, qint64 passFrom, qint64 warnFrom)
{
    // With bounds 25 and 15, 25 passes, 24 and 15 warn, and 14 fails.
    return n >= passFrom ? Status::pass : n >= warnFrom ? Status::warn : Status::fail;
}

// An empty term names nothing, so it is in no text.
bool contains(const QString &text, const QString &term)
{
    // The comparison is case-sensitive: callers lower the text, while the term is taken as it
    // stands.
    return !term.isEmpty() && text.contains(term);
}

// Most popular first; a keyword without a popularity counts as 0, and equal ones keep their given
// order.
QList<TrackedKeyword> byPopularity(QList<TrackedKeyword> keywords)
{
    std::stable_sort(keywords.begin(), keywords.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return a.popularity.value_or(0) > b.popularity.value_or(0);
    });
    return keywords;
}

// Collects the checks of one audit. It is meant for a single build(): a second call would append
// the rules again to the same list.
class Builder
{
public:
    Builder(const StoreApp &app, const QList<TrackedKeyword> &keywords, const QList<TrackedApp> &apps,
            const QDateTime &now)
        : m_app(app), m_keywords(keywords), m_apps(apps), m_now(now)
    {
    }

    QList<ASOAudit::Check> build()
    {
        // The order of these calls is the rule order that the finished list promises.
        metadata();
        keywords();
        creative();
        social();
        return m_checks;
    }

private:
    void add(Area area, const QString &title, double weight, std::optional<FixTarget> go, Status status,
             const QString &detail, const std::optional<QString> &fix = std::nullopt)
    {
        // The id is new on each run, so it cannot be used to find the same check in a later audit.
        m_checks.append({QUuid::createUuid(), area, title, detail, status, weight, fix, go});
    }

    void metadata()
    {
        // Counted in graphemes, so a letter with its combining marks or a joined emoji takes one
        // place, as the reader sees it.
        const qint64 length = Graphemes::count(m_app.trackName);
        Status status = grade(length, 25, 15);
        add(Area::metadata, tx("Başlık uzunluğu"), 2.0, FixTarget::listing, status,
            fill(tx("Kullanılan: %lld/30 karakter."), length),
            failing(status, fill(tx("Başlıkta %lld karakter boş. Buraya en popüler kelimeni ekle."),
                                 qint64(30 - length))));

        // Only keywords with a known popularity of 40 or more take part; the sort makes the detail
        // name the top three and the advice name the strongest one.
        QList<TrackedKeyword> popular;
        for (const TrackedKeyword &keyword : m_keywords) {
            if (keyword.popularity && *keyword.popularity >= 40)
                popular.append(keyword);
        }
        popular = byPopularity(popular);
        const QString lowerTitle = m_app.trackName.toLower();
        QStringList inTitle;
        for (const TrackedKeyword &keyword : std::as_const(popular)) {
            if (contains(lowerTitle, keyword.term))
                inTitle.append(keyword.term);
        }
        if (!inTitle.isEmpty()) {
            add(Area::metadata, tx("Başlıkta popüler kelime"), 3.0, FixTarget::listing, Status::pass,
                fill(tx("Başlıkta: %@"), inTitle.mid(0, 3).join(QStringLiteral(", "))));
        } else {
            // Without a popular keyword there is nothing to look for in the title, so the rule
            // warns instead of failing and advises finding one first.
            const bool none = popular.isEmpty();
            add(Area::metadata, tx("Başlıkta popüler kelime"), 3.0, FixTarget::listing,
                none ? Status::warn : Status::fail, tx("Popüler kelimelerinden hiçbiri başlıkta yok."),
                none ? tx("Önce popüler kelime bul.")
                     : fill(tx("\"%@\" kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler."),
                            popular.first().term));
        }

        // Fewer days are better, so grade() does not fit: 45 days pass, 46 to 120 warn, 121 fail.
        // Without a usable date the rule fails and carries no advice.
        const std::optional<qint64> days = daysSince(m_app.currentVersionReleaseDate, m_now);
        if (days) {
            status = *days <= 45 ? Status::pass : *days <= 120 ? Status::warn : Status::fail;
            add(Area::metadata, tx("Güncellik"), 1.0, std::nullopt, status,
                fill(tx("Son güncelleme %lld gün önce."), *days),
                failing(status, tx("Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, metni "
                                   "değiştirmek için de fırsat olur.")));
        } else {
            add(Area::metadata, tx("Güncellik"), 1.0, std::nullopt, Status::fail, tx("Tarih bilinmiyor."));
        }

        // Missing and blank notes both count 0. This rule never fails: at worst it warns and still
        // earns half its weight.
        const qint64 notes = Graphemes::count(m_app.releaseNotes.value_or(QString()).trimmed());
        if (notes >= 40) {
            add(Area::metadata, tx("Sürüm notları"), 0.5, std::nullopt, Status::pass,
                tx("Sürüm notları dolu."));
        } else {
            add(Area::metadata, tx("Sürüm notları"), 0.5, std::nullopt, Status::warn,
                fill(tx("Sürüm notları çok kısa: %lld karakter."), notes),
                tx("Sürüm notlarına neyin değiştiğini yaz. \"Hata düzeltmeleri\" dönüşümü düşürür."));
        }
    }

    void keywords()
    {
        const qint64 count = m_keywords.size();
        Status status = grade(count, 25, 10);
        add(Area::keywords, tx("Takip edilen kelime"), 1.0, FixTarget::keywords, status,
            fill(tx("Takip edilen kelime: %lld."), count),
            failing(status, tx("En az 25 kelime takip et. Kelimeler › Keşfet ekranına bak.")));

        // A keyword at rank 8 counts in both numbers, one at rank 30 only in top50, and one
        // without a rank in neither.
        qint64 top50 = 0;
        qint64 top10 = 0;
        for (const TrackedKeyword &keyword : m_keywords) {
            const std::optional<qint64> rank = keyword.currentRank();
            top50 += rank && *rank <= 50;
            top10 += rank && *rank <= 10;
        }
        // Whole percent, rounded down: 1 of 3 keywords gives 33, a warning. The test for zero
        // avoids a division by zero when nothing is tracked.
        const qint64 share = count == 0 ? 0 : top50 * 100 / count;
        status = grade(share, 50, 25);
        add(Area::keywords, tx("Kelime kapsama"), 3.0, FixTarget::listing, status,
            fill(tx("İlk 50'de olduğun kelimeler: %@"), percent(share)),
            failing(status,
                    tx("İlk 50'de olmadığın kelimeleri kelime alanına ekle ya da daha uzun ifadelerle "
                       "değiştir.")));

        status = grade(top10, 5, 1);
        add(Area::keywords, tx("İlk 10'daki kelimeler"), 3.0, FixTarget::keywords, status,
            fill(tx("İlk 10'da olduğun kelime: %lld."), top10),
            failing(status, tx("Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul.")));

        // The list of tracked apps can hold the audited app itself, which is no rival.
        const qint64 rivals = std::count_if(m_apps.cbegin(), m_apps.cend(), [this](const TrackedApp &app) {
            return app.id != m_app.trackId;
        });
        status = grade(rivals, 3, 1);
        add(Area::keywords, tx("Rakip takibi"), 1.0, FixTarget::rivals, status,
            fill(tx("Takip edilen rakip: %lld."), rivals),
            failing(status, tx("En az 3 rakip ekle. Rakipler › Benzerler ekranına bak.")));
    }

    void creative()
    {
        // A listing without a screenshot list is graded like one with an empty list, as 0.
        const qint64 shots = m_app.screenshotUrls ? m_app.screenshotUrls->size() : 0;
        const Status status = grade(shots, 6, 3);
        add(Area::creative, tx("Ekran görüntüsü sayısı"), 2.0, FixTarget::listing, status,
            fill(tx("Görsel: %lld/10."), shots),
            failing(status, tx("En az 6 görsel kullan. En çok ilk 3 görsel görülür.")));

        // The description is cut to 170 graphemes before the search, so a term that runs across
        // the cut does not count.
        const QString firstLine = Graphemes::left(m_app.description.value_or(QString()), 170).toLower();
        // Unlike the title rule, this takes the five strongest keywords whatever their popularity.
        // With no keywords at all nothing is found and the rule warns.
        const QList<TrackedKeyword> main = byPopularity(m_keywords).mid(0, 5);
        const bool found =
            std::any_of(main.cbegin(), main.cend(), [&firstLine](const TrackedKeyword &keyword) {
                return contains(firstLine, keyword.term);
            });
        if (found) {
            add(Area::creative, tx("Açıklamanın ilk satırı"), 1.0, std::nullopt, Status::pass,
                tx("İlk satırda ana kelime var."));
        } else {
            add(Area::creative, tx("Açıklamanın ilk satırı"), 1.0, std::nullopt, Status::warn,
                tx("İlk 170 karakterde ana kelimelerin yok."),
                tx("Açıklamanın ilk satırı \"devamını oku\" bağlantısından önce görünür. Ana faydayı ve ana "
                   "kelimeyi buraya yaz."));
        }
    }

    void social()
    {
        // A missing rating becomes 0.0 and fails. The bounds are fractions, so the comparison is
        // written out instead of using grade(), which takes whole numbers.
        const double rating = m_app.averageUserRating.value_or(0.0);
        Status status = rating >= 4.5 ? Status::pass : rating >= 4.0 ? Status::warn : Status::fail;
        add(Area::social, tx("Ortalama puan"), 3.0, FixTarget::reviews, status,
            fill(tx("Yıldız: %@"), fixedDecimal(rating, 1)),
            failing(status, tx("Kullanıcı mutluyken SKStoreReviewController ile puan iste. Düşük puanlı "
                               "yorumlara cevap ver.")));

        const qint64 ratings = m_app.userRatingCount.value_or(0);
        status = grade(ratings, 1000, 100);
        add(Area::social, tx("Puan sayısı"), 2.0, FixTarget::reviews, status,
            fill(tx("Puan sayısı: %@."), compact(ratings)),
            failing(status,
                    tx("Puan sayısı da sıralamayı etkiler. Puan isteme penceresini erken ve sık göster.")));
    }

    // Advice goes only with a check that did not pass. The text is built by the caller in either
    // case.
    static std::optional<QString> failing(Status status, const QString &fix)
    {
        return status == Status::pass ? std::nullopt : std::optional(fix);
    }

    // References to the caller's data, which must stay alive until build() returns; only the time
    // is copied.
    const StoreApp &m_app;
    const QList<TrackedKeyword> &m_keywords;
    const QList<TrackedApp> &m_apps;
    const QDateTime m_now;
    QList<ASOAudit::Check> m_checks;
};

// Without an area all checks count. Example: a warning of weight 2 and a pass of weight 1 earn 1 +
// 1 of 3, which gives 67.
int scoreOf(const QList<ASOAudit::Check> &checks, std::optional<Area> area)
{
    double weights = 0;
    double earned = 0;
    for (const ASOAudit::Check &check : checks) {
        if (area && check.area != *area)
            continue;
        weights += check.weight;
        earned += check.weight * ASOAudit::factor(check.status);
    }
    // No matching check, as in an audit that was never run, gives 0 instead of dividing 0 by 0.
    if (weights == 0)
        return 0;
    // std::lround rounds halves away from zero.
    return int(std::lround(earned / weights * 100));
}
} // namespace

ASOAudit ASOAudit::run(const StoreApp &app, const Store &store, const QDateTime &now)
{
    // The keywords may be a temporary: it lives until this whole statement ends, after the audit
    // has been built.
    return run(app, store.visibleKeywords(), store.data().apps, now);
}

ASOAudit ASOAudit::run(const StoreApp &app, const QList<TrackedKeyword> &keywords,
                       const QList<TrackedApp> &apps, const QDateTime &now)
{
    return ASOAudit{Builder(app, keywords, apps, now).build()};
}

int ASOAudit::score() const
{
    return scoreOf(checks, std::nullopt);
}

int ASOAudit::score(Area area) const
{
    return scoreOf(checks, area);
}

QList<ASOAudit::Check> ASOAudit::pageOrder(QList<Check> checks)
{
    // Sorting by factor puts fail (0.0) before warn (0.5) before pass (1.0). The stable sort
    // leaves checks of equal status and weight in rule order.
    std::stable_sort(checks.begin(), checks.end(), [](const Check &a, const Check &b) {
        if (a.status != b.status)
            return factor(a.status) < factor(b.status);
        return a.weight > b.weight;
    });
    return checks;
}

double ASOAudit::factor(Status status)
{
    switch (status) {
    case Status::pass:
        return 1.0;
    case Status::warn:
        return 0.5;
    case Status::fail:
        // Leaves the switch for the shared return, which gives 0.0 for a failure.
        break;
    }
    return 0.0;
}

QList<ASOAudit::Area> ASOAudit::allAreas()
{
    return {Area::metadata, Area::keywords, Area::creative, Area::social};
}

QString ASOAudit::rawValue(Area area)
{
    // Not translated, so the value stays the same whatever the interface language is.
    return QString::fromUtf8(areaKeys[size_t(area)]);
}

std::optional<ASOAudit::Area> ASOAudit::areaFromRawValue(QStringView text)
{
    // Matches the raw value exactly; a translated name or other text gives nullopt.
    for (const Area area : allAreas()) {
        if (text == rawValue(area))
            return area;
    }
    return std::nullopt;
}

QString ASOAudit::name(Area area)
{
    return tx(areaKeys[size_t(area)]);
}

} // namespace Zarvel
