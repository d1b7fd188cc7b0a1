/*
 * Derives each storefront's label from its two-letter code alone: the flag by arithmetic on the
 * letters, the name from ICU in the current interface language. No list is kept between calls, so
 * each call follows the language set at that moment. The price is that a single countryName()
 * lookup builds all the labels before it searches.
 */
#include "countries.h"

#include "l10n.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

namespace Zarvel {

namespace {
constexpr std::array<const char16_t *, 52> codes = {
    u"us", u"tr", u"gb", u"de", u"fr", u"es", u"it", u"nl", u"se", u"no", u"dk", u"fi", u"pl",
    u"pt", u"br", u"mx", u"ca", u"au", u"nz", u"jp", u"kr", u"cn", u"tw", u"hk", u"in", u"id",
    u"th", u"vn", u"ph", u"my", u"sg", u"ae", u"sa", u"il", u"eg", u"za", u"ru", u"ua", u"at",
    u"ch", u"be", u"ie", u"cz", u"gr", u"hu", u"ro", u"ar", u"cl", u"co", u"pe", u"ng", u"kz",
};

// Regional indicator symbols start at U+1F1E6 for "A".
constexpr char32_t indicatorOffset = 0x1F1A5;

QString flag(const QString &upperCode)
{
    QString out;
    for (const char32_t letter : upperCode.toUcs4()) {
        // Needs upper-case letters: "U" is 0x55 and gives 0x1F1FA, "S" is 0x53 and gives 0x1F1F8.
        // A lower-case "u" would land on 0x1F21A, past the indicators.
        const char32_t symbol = letter + indicatorOffset;
        if (symbol <= 0x10FFFF && (symbol < 0xD800 || symbol > 0xDFFF))
            out += QString::fromUcs4(&symbol, 1);
    }
    return out;
}

QString displayName(const QString &upperCode, const icu::Locale &language)
{
    icu::UnicodeString name;
    icu::Locale("", upperCode.toLatin1().constData()).getDisplayCountry(language, name);
    if (name.isEmpty())
        return upperCode;
    // ICU's buffer need not end in a zero, so the length goes along.
    return QString::fromUtf16(name.getBuffer(), name.length());
}
} // namespace

QList<Country> countries()
{
    const icu::Locale language(L10n::current().toLatin1().constData());
    QList<Country> list;
    list.reserve(qsizetype(codes.size()));
    for (const char16_t *code : codes) {
        const QString lower = QString::fromUtf16(code);
        // Locale-free casing: Turkish rules would turn "in" into "İN".
        const QString upper = lower.toUpper();
        list.append({lower, flag(upper) + u' ' + displayName(upper, language)});
    }
    return list;
}

QString countryName(const QString &code)
{
    for (const Country &country : countries()) {
        if (country.code == code)
            return country.label;
    }
    return code.toUpper();
}

} // namespace Zarvel
