#pragma once
// Small physics scenes for tests: ground, boxes, layers, and a component that writes down the
// trigger and contact callbacks it hears.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/physics/collision.hpp"

namespace skytest {

// A static box whose top face is at height `top`.
platform::GameObject& addGround(platform::Scene& scene, float top = 0, float size = 200, int layer = 0);
// A box of `size` at `position`; with a mass it gets a Rigidbody, without one it is static.
platform::GameObject& addBox(platform::Scene& scene, const std::string& name, platform::Vec3 position,
                             platform::Vec3 size = {1, 1, 1}, float mass = 0);
platform::GameObject& addTrigger(platform::Scene& scene, const std::string& name, platform::Vec3 position,
                                 platform::Vec3 size = {1, 1, 1});

// Callbacks heard, as "enter Name", "stay Name", "exit Name" (triggers) and "hit Name",
// "touch Name", "part Name" (contacts), Name being the other collider's object.
class CallbackLog : public platform::Component {
public:
    std::vector<std::string> lines;
    std::vector<platform::Collision> collisions;  // onCollisionEnter, as heard

    [[nodiscard]] int count(const std::string& line) const;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(const platform::Collision& c) override;
    void onCollisionStay(const platform::Collision& c) override;
    void onCollisionExit(const platform::Collision& c) override;
};

// Names layers and sets which pairs collide for one test; the defaults come back afterwards.
class ScopedLayers {
public:
    explicit ScopedLayers(const std::vector<std::pair<int, std::string>>& names);
    ~ScopedLayers();
    void ignore(int a, int b);

private:
    platform::BuildSettings saved_;
};

}  // namespace skytest
