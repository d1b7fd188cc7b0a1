/*
 * Reads the section from the preferences once at construction, then answers from memory and writes
 * each choice back.
 */
#include "navigation.h"

#include "core/preferences.h"

namespace Zarvel {

namespace {
constexpr auto sectionKey = "section";
} // namespace

Navigation::Navigation(Preferences &preferences, bool demo, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_demo(demo),
      m_section(AppSections::fromRawValue(preferences.stringValue(QString::fromLatin1(sectionKey)))
                    .value_or(AppSection::today))
{
}

void Navigation::show(AppSection section)
{
    if (!m_demo)
        m_preferences.setValue(QString::fromLatin1(sectionKey), AppSections::rawValue(section));
    // Tested after the write, so a missing or unknown stored name is replaced even when the
    // section shown stays the same.
    if (section == m_section)
        return;
    m_section = section;
    Q_EMIT sectionChanged(section);
}

} // namespace Zarvel
