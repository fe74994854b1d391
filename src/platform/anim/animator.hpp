#pragma once
// An animation state machine. Its states (AnimatorState) and transitions (AnimatorTransition)
// are components on the same object, so a scene file lists them like any other component. Each
// layer is in one state at a time; bool and float parameters drive the transitions; play() and
// crossFade() jump to a state by name. A switched-off (disabled) Animator stands still and leaves
// what it animated where it is. A state name that no layer has is logged and changes nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class AnimatorState;
class AnimatorTransition;

class Animator : public Component {
public:
    bool useRealTime = false;

    static void describe(Describe<Animator>& d);

    // `layer` -1: the first layer that has the state.
    void play(std::string_view state, int layer = -1);
    // Switches with a blend lasting `normalizedDuration` of the target state's length.
    void crossFade(std::string_view state, float normalizedDuration, int layer = -1);

    void setBool(std::string_view name, bool value);
    [[nodiscard]] bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    [[nodiscard]] float getFloat(std::string_view name) const;

    [[nodiscard]] int layerCount() const;
    // "" when the layer has no state.
    [[nodiscard]] std::string currentState(int layer = 0) const;
    [[nodiscard]] bool isInTransition(int layer = 0) const;
    [[nodiscard]] AnimatorState* findState(std::string_view name, int layer = -1) const;

    void onEnable() override;
    void update() override;

private:
    struct Layer {
        Ref<AnimatorState> current;
        float time = 0;
        float fade = 0;      // seconds of the blend into the current state
        bool completed = false;
        Vec3 poseFromPosition{0, 0, 0};
        Quat poseFromRotation{1, 0, 0, 0};
    };
    void enter(int layer, AnimatorState& state, float fadeSeconds);
    void applyPose(const Layer& layer) const;
    [[nodiscard]] AnimatorState* stateOn(int layer, std::string_view name) const;
    void switchTo(std::string_view state, float normalizedDuration, int layer, const char* how);
    void playFromEvent(const std::string& state) { play(state); }

    std::vector<Layer> layers_;
    bool started_ = false;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
