/*
 * Builds small physics scenes and records what the engine reports about them. addGround and
 * addTrigger are both addBox with a change made afterwards. CallbackLog turns each callback into a
 * line of text in the order heard, so a test can count lines or compare the sequence. ScopedLayers
 * swaps the global build settings for its lifetime.
 */
#include "support/physics_scene.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace skytest {

using namespace platform;

GameObject& addGround(Scene& scene, float top, float size, int layer) {
    // Boxes are placed by their centre and this one is 1 thick, so top 0 needs a centre at -0.5.
    GameObject& g = addBox(scene, "Ground", {0, top - 0.5f, 0}, {size, 1, size});
    g.setLayer(layer);
    return g;
}

GameObject& addBox(Scene& scene, const std::string& name, Vec3 position, Vec3 size, float mass) {
    GameObject& o = scene.create(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    if (mass > 0) o.addComponent<Rigidbody>().setMass(mass);
    return o;
}

GameObject& addTrigger(Scene& scene, const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = addBox(scene, name, position, size);
    o.getComponent<BoxCollider>()->setTrigger(true);
    return o;
}

// Compares whole lines: "hit Box" does not count "hit Box2".
int CallbackLog::count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }

void CallbackLog::onTriggerEnter(Collider& other) { lines.push_back("enter " + other.gameObject().name()); }
void CallbackLog::onTriggerStay(Collider& other) { lines.push_back("stay " + other.gameObject().name()); }
void CallbackLog::onTriggerExit(Collider& other) { lines.push_back("exit " + other.gameObject().name()); }

void CallbackLog::onCollisionEnter(const Collision& c) {
    lines.push_back("hit " + c.gameObject->name());
    // Pushed together with its line, so the nth "hit" line belongs to collisions[n].
    collisions.push_back(c);
}
void CallbackLog::onCollisionStay(const Collision& c) { lines.push_back("touch " + c.gameObject->name()); }
void CallbackLog::onCollisionExit(const Collision& c) { lines.push_back("part " + c.gameObject->name()); }

// Scene files in tests can put one on an object by name.
SKYRAMP_COMPONENT(CallbackLog)

ScopedLayers::ScopedLayers(const std::vector<std::pair<int, std::string>>& names) : saved_(buildSettings()) {
    // Only the named layers change. A TestApp installs the build settings of its assets folder
    // when it is constructed, so create this object after the app or its names may be replaced.
    BuildSettings s = saved_;
    for (const auto& [layer, name] : names) s.layers[size_t(layer)] = name;
    setBuildSettings(s);
}

// Restores the whole saved settings, which undoes ignore() as well as the names.
ScopedLayers::~ScopedLayers() { setBuildSettings(saved_); }

// Each layer has a bit mask of the layers it collides with, and the pair is cleared on both sides
// to keep them in agreement: ignore(8, 9) clears bit 9 of collides[8] and bit 8 of collides[9]. It
// starts from the current settings, so repeated calls add up.
void ScopedLayers::ignore(int a, int b) {
    BuildSettings s = buildSettings();
    s.collides[size_t(a)] &= ~(1u << b);
    s.collides[size_t(b)] &= ~(1u << a);
    setBuildSettings(s);
}

}  // namespace skytest
