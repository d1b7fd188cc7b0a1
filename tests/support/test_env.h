#pragma once

#include "core/preferences.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace Zarvel::Test {

// Points HOME and the XDG folders at a fresh temporary folder for the life of the object, and holds
// the preferences at their standard place in it, for the test to hand to what it builds.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }
    Preferences &preferences() { return *m_preferences; }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldData, m_oldConfig, m_oldCache;
    std::optional<Preferences> m_preferences;
};

// A file of tests/data.
QString dataPath(const QString &relative);
QByteArray readData(const QString &relative);

} // namespace Zarvel::Test
