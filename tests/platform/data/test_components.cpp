/*
 * Ties the members of a component to the string names that scene files use, and registers the
 * three test component types with the platform.
 */
#include "test_components.hpp"

namespace datatest {

void Everything::describe(platform::Describe<Everything>& d) {
    // The names follow the order of Mood's enumerators, so "Angry" at index 1 pairs with
    // Mood::Angry. Both the single mood and the moods list use them, so a new enumerator needs its
    // name here at the same position.
    const std::vector<std::string> moodNames = {"Calm", "Angry", "Sleepy"};
    d.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("speed", &Everything::speed)
        .field("label", &Everything::label)
        .field("v2", &Everything::v2)
        .field("v3", &Everything::v3)
        .field("v4", &Everything::v4)
        .field("turn", &Everything::turn)
        .field("tint", &Everything::tint)
        .field("mood", &Everything::mood, moodNames)
        .field("curve", &Everything::curve)
        .field("object", &Everything::object)
        .field("place", &Everything::place)
        .field("anyComponent", &Everything::anyComponent)
        .field("spawn", &Everything::spawn)
        .field("clip", &Everything::clip)
        .field("mesh", &Everything::mesh)
        .field("material", &Everything::material)
        .field("sprite", &Everything::sprite)
        .field("numbers", &Everything::numbers)
        .field("moods", &Everything::moods, moodNames)
        .field("objects", &Everything::objects)
        .field("onHit", &Everything::onHit);
}

}  // namespace datatest

using datatest::Counter;
using datatest::Everything;
using datatest::Waker;
// The macros take bare class names, which the using-declarations above make visible outside
// datatest.
SKYRAMP_COMPONENT(Everything)
SKYRAMP_COMPONENT(Counter)
SKYRAMP_COMPONENT(Waker)
