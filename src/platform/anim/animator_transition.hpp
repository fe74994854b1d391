#pragma once
// A transition of an Animator on the same object: from a state (or any state, when `from` is
// empty) to another on one layer, taken when every condition holds and, with an exit time, once
// the state has played that share of its length. Conditions read the Animator's parameters:
//   "firstpose"    bool is true        "!firstpose"   bool is false
//   "speed > 0.5"  float above         "speed < 2"    float below
// The cross-fade lasts `duration` of the target state's length.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Animator;

class AnimatorTransition : public Component {
public:
    int layer = 0;
    std::string from;                     // empty: any state
    std::string to;
    std::vector<std::string> conditions;
    float duration = 0.1f;                // share of the target's length
    bool hasExitTime = false;
    float exitTime = 1;                   // share of the source's length

    static void describe(Describe<AnimatorTransition>& d);

    // Every condition holds for these parameters (a condition that does not parse never holds,
    // and is reported once).
    [[nodiscard]] bool conditionsHold(const Animator& animator);

private:
    struct Condition {
        enum class Kind { IsTrue, IsFalse, Greater, Less, Invalid } kind;
        std::string parameter;
        float threshold = 0;
    };
    void parse();
    std::vector<std::string> parsedFrom_;
    std::vector<Condition> parsed_;
};

}  // namespace platform
