/*
 * Picks one of three colours by testing the higher bound first, so 60 still gives caution and 35
 * gives up.
 */
#include "difficulty_color.h"

#include "ds.h"

namespace Zarvel {

namespace {
constexpr qint64 hardFrom = 61;
constexpr qint64 mediumFrom = 36;
} // namespace

QColor difficultyColor(std::optional<qint64> difficulty)
{
    const qint64 value = difficulty.value_or(0);
    if (value >= hardFrom)
        return DS::down();
    if (value >= mediumFrom)
        return DS::caution();
    return DS::up();
}

} // namespace Zarvel
