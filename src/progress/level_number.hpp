#pragma once
// The numbering of the 90 levels: three modes of thirty that share one list of thirty layouts.
#include <optional>

namespace progress {

inline constexpr int kLevelsPerMode = 30;
inline constexpr int kModeCount = 3;
inline constexpr int kLevelCount = kLevelsPerMode * kModeCount;

struct LevelPlace {
    int mode;         // 1, 2 or 3
    int place;        // 1..30 within the mode: what the level label shows
    int layoutIndex;  // 0..29 into the shared layout list
    int sky;          // 0, 1 or 2
};

// Nothing for numbers outside 1..90: they have no layout.
[[nodiscard]] constexpr std::optional<LevelPlace> levelPlace(int level) {
    if (level < 1 || level > kLevelCount) return std::nullopt;
    const int mode = (level - 1) / kLevelsPerMode + 1;
    const int place = level - (mode - 1) * kLevelsPerMode;
    return LevelPlace{mode, place, place - 1, mode - 1};
}

}  // namespace progress
