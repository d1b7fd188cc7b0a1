/*
 * Answers questions about the page's sections and the sidebar's groups from two constant tables.
 * Lookups by enumerator index straight into a table, while lookups by text or by group scan it
 * from the top. Table order is therefore both the sidebar order and the index, and it must match
 * the order of the enumerators in the header.
 */
#include "app_section.h"

#include <QtGlobal>

namespace Zarvel::AppSections {

namespace {

// Holds pointers to string literals, so an entry can be constexpr and copying one allocates
// nothing.
struct SectionInfo
{
    AppSection section;
    const char *raw;
    const char *title;
    const char *symbol;
    AppSectionGroup group;
};

// Entries must stand in enumerator order: rivals has the value 3 and so must be the fourth entry.
// The second field is the stored form; changing one makes values saved earlier fail to match.
constexpr SectionInfo sectionTable[] = {
    {AppSection::today, "today", QT_TRID_NOOP("Bugün"), "sun.max", AppSectionGroup::home},
    {AppSection::aso, "aso", QT_TRID_NOOP("ASO Skoru"), "gauge.with.dots.needle.67percent",
     AppSectionGroup::home},
    {AppSection::keywords, "keywords", QT_TRID_NOOP("Kelimeler"), "text.magnifyingglass",
     AppSectionGroup::track},
    {AppSection::rivals, "rivals", QT_TRID_NOOP("Rakipler"), "person.2", AppSectionGroup::track},
    {AppSection::listing, "listing", QT_TRID_NOOP("Metin ve Görseller"), "doc.text.image",
     AppSectionGroup::grow},
    {AppSection::reviews, "reviews", QT_TRID_NOOP("Yorumlar"), "star.bubble", AppSectionGroup::grow},
    {AppSection::ai, "ai", QT_TRID_NOOP("AI Asistan"), "sparkles", AppSectionGroup::grow},
};

struct GroupInfo
{
    AppSectionGroup group;
    const char *title;
};

// Follows the order of AppSectionGroup for the same reason: track has the value 1 and reads the
// second entry.
constexpr GroupInfo groupTable[] = {
    {AppSectionGroup::home, QT_TRID_NOOP("Genel")},
    {AppSectionGroup::track, QT_TRID_NOOP("İzleme")},
    {AppSectionGroup::grow, QT_TRID_NOOP("Büyüme")},
};

// Uses the enumerator's value as the index with no range check, so the section must be a declared
// enumerator. A new one needs its table entry at the same position.
const SectionInfo &info(AppSection section)
{
    return sectionTable[static_cast<int>(section)];
}

} // namespace

QList<AppSection> all()
{
    QList<AppSection> sections;
    for (const SectionInfo &entry : sectionTable)
        sections.append(entry.section);
    return sections;
}

QString rawValue(AppSection section)
{
    return QString::fromLatin1(info(section).raw);
}

// An unknown or empty text gives nullopt, and so does a different case such as "Today".
std::optional<AppSection> fromRawValue(const QString &raw)
{
    for (const SectionInfo &entry : sectionTable) {
        if (raw == QLatin1String(entry.raw))
            return entry.section;
    }
    return std::nullopt;
}

const char *title(AppSection section)
{
    return info(section).title;
}

QString symbol(AppSection section)
{
    return QString::fromLatin1(info(section).symbol);
}

AppSectionGroup group(AppSection section)
{
    return info(section).group;
}

QList<AppSectionGroup> allGroups()
{
    QList<AppSectionGroup> groups;
    for (const GroupInfo &entry : groupTable)
        groups.append(entry.group);
    return groups;
}

const char *groupTitle(AppSectionGroup group)
{
    return groupTable[static_cast<int>(group)].title;
}

// Compares with the untranslated title, so "Genel" gives home but its translation into another
// language gives nullopt. The literals are read as UTF-8 because titles such as "Büyüme" hold
// letters outside ASCII.
std::optional<AppSectionGroup> groupFromTitle(const QString &title)
{
    for (const GroupInfo &entry : groupTable) {
        if (title == QString::fromUtf8(entry.title))
            return entry.group;
    }
    return std::nullopt;
}

// Scanning the whole table keeps the result in table order even if a group's entries were not
// adjacent. For track it gives keywords, then rivals.
QList<AppSection> sections(AppSectionGroup group)
{
    QList<AppSection> members;
    for (const SectionInfo &entry : sectionTable) {
        if (entry.group == group)
            members.append(entry.section);
    }
    return members;
}

} // namespace Zarvel::AppSections
