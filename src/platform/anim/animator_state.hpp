#pragma once
// One state of an Animator on the same object: a name and a length on a layer, and what being in
// it does. On entry it activates and deactivates objects, sets virtual cameras' priorities and
// runs onEnter; over its length it eases a transform to a pose; at the end of its length it runs
// onComplete (the place for "animation events").
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class VirtualCamera;

class AnimatorState : public Component {
public:
    std::string stateName;
    int layer = 0;
    float length = 1;          // seconds
    bool isDefault = false;    // the layer starts here (else in its first state)

    std::vector<Ref<GameObject>> activate;
    std::vector<Ref<GameObject>> deactivate;
    std::vector<Ref<VirtualCamera>> cameras;   // each gets the priority at the same place
    std::vector<int> cameraPriorities;
    Ref<Transform> poseTarget;                 // none: no pose
    Vec3 posePosition{0, 0, 0};
    Vec3 poseEuler{0, 0, 0};                   // degrees
    bool poseLocal = true;                     // relative to the target's parent
    Event onEnter;
    Event onComplete;

    static void describe(Describe<AnimatorState>& d);

    // The entry bindings (the Animator calls this).
    void applyEntry();
};

}  // namespace platform
