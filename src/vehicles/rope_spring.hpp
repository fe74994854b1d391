#pragma once
// Builds a rope: a chain of jointed parts hanging under an anchor, on request from the scene's
// data (`spwan`), and clears every rope part of the scene again on request (`reset`). Each part
// is a copy of `partPrefab` (a body with a character joint, tagged "Rope") placed one
// part-distance below the one before, its joint tied to that part. `spanfirst` holds the top
// part fixed in place, `spanLast` the bottom one: with both the rope is a taut line, with the
// first only it hangs and swings when the car hits it.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class RopeSpring : public platform::Component {
public:
    // A rope longer than this many parts is refused (a designer's slip, not a rope).
    static constexpr int kMaxParts = 200;

    platform::Prefab partPrefab;
    platform::Ref<platform::GameObject> parentObject;  // the container the parts go under
    int length = 1;
    float partDistance = 0.21f;
    bool reset = false;
    bool spwan = false;
    bool spanfirst = false;
    bool spanLast = false;

    static void describe(platform::Describe<RopeSpring>& d);

    // Builds one rope now, hanging from this object's position.
    void Spwan();

    void update() override;
};

}  // namespace game
