/*
 * Redirects HOME and the XDG folders into a temporary directory, remembering the old values for
 * the destructor, and reads test data from a folder fixed at build time.
 */
#include "test_env.h"

#include <QFile>

namespace Zarvel::Test {

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldCache(qgetenv("XDG_CACHE_HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/.cache")).toUtf8());
    // Made last, so that the standard path is taken after the variables point into the temporary
    // folder.
    m_preferences.emplace(Preferences::standardPath());
}

TempHome::~TempHome()
{
    qputenv("HOME", m_oldHome);
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_CACHE_HOME", m_oldCache);
}

QString dataPath(const QString &relative)
{
    return QStringLiteral(ZARVEL_TEST_DATA_DIR "/") + relative;
}

QByteArray readData(const QString &relative)
{
    QFile file(dataPath(relative));
    // A missing file aborts the whole run instead of passing on as empty data.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(relative));
    return file.readAll();
}

} // namespace Zarvel::Test
