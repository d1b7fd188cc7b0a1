/*
 * Maps between the language choice, its stored preference and the language the interface runs in.
 * At start-up, selected reads the preference, startLanguage settles it against the desktop's
 * languages, and the result is installed. From then on active reports what is installed, not what
 * is stored, so the two can differ after select until the next start.
 */
#include "app_language.h"

#include "graphemes.h"
#include "l10n.h"
#include "preferences.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace Zarvel::AppLanguage {

namespace {

const QString languagesKey = QStringLiteral("AppleLanguages");
// Codes are compared by their first two characters, so the region part does not matter.
constexpr qsizetype codeCharacters = 2;

} // namespace

QList<Choice> allCases()
{
    return {Choice::system, Choice::en, Choice::tr, Choice::es};
}

QString rawValue(Choice choice)
{
    switch (choice) {
    case Choice::en:
        return QStringLiteral("en");
    case Choice::tr:
        return QStringLiteral("tr");
    case Choice::es:
        return QStringLiteral("es");
    // The system choice leaves the switch for the shared return below, which also gives the
    // function a value on every path.
    case Choice::system:
        break;
    }
    return QStringLiteral("system");
}

std::optional<Choice> fromRawValue(const QString &raw)
{
    // Searches through rawValue, so each code is written in one place only. The match is exact and
    // case-sensitive: "EN" names no choice.
    for (Choice choice : allCases()) {
        if (rawValue(choice) == raw)
            return choice;
    }
    return std::nullopt;
}

QString title(Choice choice)
{
    switch (choice) {
    case Choice::en:
        return QStringLiteral("English");
    case Choice::tr:
        return QStringLiteral("Türkçe");
    case Choice::es:
        return QStringLiteral("Español");
    case Choice::system:
        break;
    }
    return tx("Sistem dili");
}

Choice selected(const Preferences &preferences)
{
    const QJsonValue stored = preferences.value(languagesKey);
    const QJsonArray languages = stored.toArray();
    // One entry that is not a string rejects the whole list: ["tr", 5] gives the system choice
    // although its first entry is usable.
    if (!stored.isArray() || languages.isEmpty() ||
        std::any_of(languages.begin(), languages.end(), [](const QJsonValue &v) { return !v.isString(); }))
        return Choice::system;
    // "en-GB" is English, "es-419" Spanish; no two letters name the system choice.
    return fromRawValue(Graphemes::left(languages.first().toString(), codeCharacters))
        .value_or(Choice::system);
}

void select(Preferences &preferences, Choice choice)
{
    // A missing key reads back as the system choice, so removing it is how that choice is stored.
    if (choice == Choice::system)
        preferences.remove(languagesKey);
    else
        preferences.setValue(languagesKey, QJsonArray{rawValue(choice)});
}

QString startLanguage(Choice choice, const QStringList &desktopLanguages)
{
    if (choice != Choice::system)
        return rawValue(choice);
    // The desktop's order decides: "de-DE", "es-MX", "en-US" gives "es", as German is not offered
    // and Spanish comes before English.
    for (const QString &language : desktopLanguages) {
        if (const std::optional<Choice> offered = fromRawValue(Graphemes::left(language, codeCharacters)))
            return rawValue(*offered);
    }
    return rawValue(Choice::en);
}

void applyAtStartup(const Preferences &preferences)
{
    L10n::install(startLanguage(selected(preferences), QLocale::system().uiLanguages()));
}

QString active()
{
    const QString code = Graphemes::left(L10n::current(), codeCharacters);
    // An empty code counts as English, so callers always get a code to compare.
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString activeEnglishName()
{
    const QString code = active();
    if (code == u"tr")
        return QStringLiteral("Turkish");
    if (code == u"es")
        return QStringLiteral("Spanish");
    return QStringLiteral("English");
}

} // namespace Zarvel::AppLanguage
