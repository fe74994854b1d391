/*
 * Starts a cross-fade on each listed animator layer when enabled or when PlayAnims() is called.
 * The parameterless overload passes the stateNames field to the one that does the work.
 */
#include "presentation/play_animation_script.hpp"

#include <string_view>

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {
namespace {
// A tenth of the target state's length, so short and long states blend alike.
constexpr float kTransitionFraction = 0.1f;
}  // namespace

void PlayAnimationScript::describe(platform::Describe<PlayAnimationScript>& d) {
    // The cast picks the overload without arguments, since the bare name would be ambiguous.
    d.field("animator", &PlayAnimationScript::animator)
        .field("stateNames", &PlayAnimationScript::stateNames)
        .method("PlayAnims", static_cast<void (PlayAnimationScript::*)()>(&PlayAnimationScript::PlayAnims));
}

void PlayAnimationScript::onEnable() {
    // The object's own animator replaces a wired one; the wired reference is used only when there
    // is none.
    if (auto* own = gameObject().getComponent<platform::Animator>()) animator = own;
    if (animator) PlayAnims();
}

void PlayAnimationScript::PlayAnims() { PlayAnims(stateNames); }

void PlayAnimationScript::PlayAnims(const std::vector<std::string>& stateAnims) {
    // Checked again because PlayAnims() can be called without going through onEnable().
    if (!animator) return;
    for (size_t layer = 0; layer < stateAnims.size(); ++layer) {
        // {"Run", ""} sends layer 0 to Run and layer 1 to "Null". The view points into stateAnims
        // and copies nothing.
        const std::string_view state = stateAnims[layer].empty() ? "Null" : std::string_view(stateAnims[layer]);
        animator->crossFade(state, kTransitionFraction, int(layer));
    }
}

SKYRAMP_COMPONENT(PlayAnimationScript)

}  // namespace game
