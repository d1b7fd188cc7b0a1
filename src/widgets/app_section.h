#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Zarvel {

// The sections of an app's page, in sidebar order.
enum class AppSection { today, aso, keywords, rivals, listing, reviews, ai };

// The headed groups of the sidebar, in order.
enum class AppSectionGroup { home, track, grow };

namespace AppSections {

QList<AppSection> all();
// The stored form: the case name ("today").
QString rawValue(AppSection section);
// Exact, case-sensitive match of a stored form.
std::optional<AppSection> fromRawValue(const QString &raw);
// The title's interface text key.
const char *title(AppSection section);
QString symbol(AppSection section);
AppSectionGroup group(AppSection section);

QList<AppSectionGroup> allGroups();
// The group's Turkish title, which is also its interface text key.
const char *groupTitle(AppSectionGroup group);
std::optional<AppSectionGroup> groupFromTitle(const QString &title);
// The group's sections in sidebar order.
QList<AppSection> sections(AppSectionGroup group);

} // namespace AppSections

} // namespace Zarvel
