#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Zarvel {

// The program and the arguments the next instance starts with.
struct Relaunch
{
    QString program;
    QStringList arguments;
};

// Starts the program anew with the same arguments, as a new interface language needs. This run ends
// first; the application entry starts the next one once the last save is on disk and this one no
// longer answers as the running one. The application owns one and hands it to what relaunches; tests
// hand a recording one instead.
class Relauncher
{
public:
    virtual ~Relauncher();

    // Asks for a new instance of this program with this run's arguments.
    void relaunch();
    // The instance asked for; none until relaunch.
    const std::optional<Relaunch> &requested() const { return m_requested; }

protected:
    // Keeps `next` and ends this run.
    virtual void request(Relaunch next);

private:
    std::optional<Relaunch> m_requested;
};

} // namespace Zarvel
