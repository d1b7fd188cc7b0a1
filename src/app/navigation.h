#pragma once

#include "widgets/app_section.h"

#include <QObject>

namespace Zarvel {

class Preferences;

// The section that every main window shows: one value for the whole application, kept in the
// preference "section" so that it survives restarts. It is the only writer of that preference; the
// windows follow its signal.
class Navigation : public QObject
{
    Q_OBJECT

public:
    // Starts on the stored section: today when the preference is absent or names no section exactly.
    // With `demo` (the screenshot mode) it stores nothing: the capture run leaves the user's
    // section as it was.
    explicit Navigation(Preferences &preferences, bool demo = false, QObject *parent = nullptr);

    AppSection section() const { return m_section; }

public Q_SLOTS:
    // Shows the section and stores it at once.
    void show(AppSection section);

Q_SIGNALS:
    void sectionChanged(AppSection section);

private:
    Preferences &m_preferences;
    bool m_demo;
    AppSection m_section;
};

} // namespace Zarvel
