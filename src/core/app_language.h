#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The interface language: the user's choice for this application, stored as its "AppleLanguages"
// preference and applied at the next start, and the language the interface uses now.
namespace Zarvel {
class Preferences;
}

namespace Zarvel::AppLanguage {

// The choices in the picker's order; `system` follows the desktop's languages.
enum class Choice { system, en, tr, es };

QList<Choice> allCases();
QString rawValue(Choice choice);
// Only the four raw values name a choice.
std::optional<Choice> fromRawValue(const QString &raw);
// The picker's entry: each language under its own name, the system choice in the interface language.
QString title(Choice choice);

// The stored choice; `system` when there is none or it names a language the interface lacks.
Choice selected(const Preferences &preferences);
// Stores the choice, or removes it for `system`. The interface keeps its language until a restart.
void select(Preferences &preferences, Choice choice);

// The language to start in: the stored choice, else the first of the desktop's languages that the
// interface has, else English.
QString startLanguage(Choice choice, const QStringList &desktopLanguages);
// Loads the start language's translations; the application calls this once before its first window.
void applyAtStartup(const Preferences &preferences);

// Two-letter code of the language the interface uses now.
QString active();
// "Turkish", "Spanish" or "English": the language AI answers are asked for in.
QString activeEnglishName();

} // namespace Zarvel::AppLanguage
