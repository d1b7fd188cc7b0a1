#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Zarvel::Test {

// Points HOME and the XDG folders at a fresh temporary folder for the life of the object.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldData, m_oldConfig, m_oldCache;
};

// A file of tests/data.
QString dataPath(const QString &relative);
QByteArray readData(const QString &relative);

} // namespace Zarvel::Test
