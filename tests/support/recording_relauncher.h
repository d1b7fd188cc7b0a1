#pragma once

#include "core/relauncher.h"

#include <QList>

namespace Zarvel::Test {

// A relauncher that only records what it was asked for, so that no test ends its run or starts a
// program.
class RecordingRelauncher : public Relauncher
{
public:
    QList<Relaunch> asked;

protected:
    void request(Relaunch next) override { asked.append(std::move(next)); }
};

} // namespace Zarvel::Test
