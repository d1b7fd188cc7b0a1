#pragma once

#include <QColor>

#include <optional>

namespace Zarvel {

// The tint of a keyword difficulty: red from 61, orange from 36, green below and when absent.
QColor difficultyColor(std::optional<qint64> difficulty);

} // namespace Zarvel
