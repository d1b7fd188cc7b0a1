/*
 * Stores the program path and arguments for the next instance, then asks the event loop to quit; a
 * repeated request replaces the stored one.
 */
#include "relauncher.h"

#include <QCoreApplication>

namespace Zarvel {

Relauncher::~Relauncher() = default;

void Relauncher::relaunch()
{
    request(Relaunch{QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)});
}

void Relauncher::request(Relaunch next)
{
    m_requested = std::move(next);
    QCoreApplication::quit();
}

} // namespace Zarvel
