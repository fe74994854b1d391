/*
 * Offers a scene named "demo", built in code: one object whose component turns it about its y axis
 * on each update.
 */
#include "app/builtin_scene.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace app {
namespace {

// Turns its object slowly, so a run has something that moves.
class Turntable : public platform::Component {
public:
    // Multiplied by the frame's deltaTime, so frame rate doesn't change the speed: at 45, a full
    // turn takes 8 seconds.
    float degreesPerSecond = 45;
    static void describe(platform::Describe<Turntable>& d) { d.field("degreesPerSecond", &Turntable::degreesPerSecond); }
    void update() override { transform().rotate({0, degreesPerSecond * platform::time().deltaTime, 0}); }
};
SKYRAMP_COMPONENT(Turntable)

std::string buildDemo(platform::Scene& staging) {
    platform::GameObject& table = staging.create("Turntable");
    table.addComponent<Turntable>();
    return "";
}

}  // namespace

// Passes the builder itself; no object is created by this line.
void addBuiltinScenes(platform::SceneManager& scenes) { scenes.add("demo", buildDemo); }

}  // namespace app
