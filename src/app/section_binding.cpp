/*
 * Keeps a copy of the stored section and signals when that copy changes, whether through
 * setValue() or through sync() after a write made elsewhere.
 */
#include "section_binding.h"

#include "core/preferences.h"

namespace Zarvel {

namespace {
constexpr auto sectionKey = "section";
} // namespace

SectionBinding::SectionBinding(QObject *parent) : QObject(parent), m_value(stored()) {}

AppSection SectionBinding::stored()
{
    const QString raw = Preferences::standard().stringValue(QString::fromLatin1(sectionKey));
    return AppSections::fromRawValue(raw).value_or(AppSection::today);
}

void SectionBinding::setValue(AppSection section)
{
    Preferences::standard().setValue(QString::fromLatin1(sectionKey), AppSections::rawValue(section));
    if (section == m_value)
        return;
    m_value = section;
    Q_EMIT valueChanged(section);
}

// Only reads the preference; comparing with the copy first keeps a repeated call from emitting
// again.
void SectionBinding::sync()
{
    const AppSection section = stored();
    if (section == m_value)
        return;
    m_value = section;
    Q_EMIT valueChanged(section);
}

} // namespace Zarvel
