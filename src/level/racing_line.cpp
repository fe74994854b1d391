/*
 * Answers questions about a driving line by waypoint index, from three lists matched by position.
 * awake only warns when their lengths differ, so speedAt and tiltAt have to cope with short lists,
 * while worldPoint throws on an index outside points.
 */
#include "level/racing_line.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void RacingLine::describe(platform::Describe<RacingLine>& d) {
    d.field("points", &RacingLine::points)
        .field("speeds", &RacingLine::speeds)
        .field("tilts", &RacingLine::tilts)
        .field("flown", &RacingLine::flown);
}

SKYRAMP_COMPONENT(RacingLine)

platform::Vec3 RacingLine::worldPoint(int i) const { return transform().transformPoint(points.at(size_t(i))); }

float RacingLine::speedAt(int i) const {
    if (speeds.empty()) return 0;
    // With speeds {80, 120} and i = 5, min(5, 1) picks 120. The empty check above must come first,
    // since size() - 1 would wrap round to a huge number.
    return speeds[std::min(size_t(i), speeds.size() - 1)];
}

float RacingLine::tiltAt(int i) const { return size_t(i) < tilts.size() ? tilts[size_t(i)] : 0; }

void RacingLine::awake() {
    if (speeds.size() != points.size() || tilts.size() != points.size())
        platform::logWarning("RacingLine on '" + gameObject().name() + "': " + std::to_string(points.size()) +
                             " points, " + std::to_string(speeds.size()) + " speeds, " +
                             std::to_string(tilts.size()) + " tilts");
}

}  // namespace game
