#pragma once
// Small components for the scene-file tests (registered in test_components.cpp).
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace datatest {

enum class Mood { Calm, Angry, Sleepy };

// One field of every kind a scene file can fill.
class Everything : public platform::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    platform::Vec2 v2{0, 0};
    platform::Vec3 v3{0, 0, 0};
    platform::Vec4 v4{0, 0, 0, 0};
    platform::EulerAngles turn;
    platform::Color tint;
    Mood mood = Mood::Calm;
    platform::AnimationCurve curve;
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::Transform> place;
    platform::Ref<platform::Component> anyComponent;
    platform::Prefab spawn;
    platform::ClipName clip;
    platform::MeshName mesh;
    platform::MaterialName material;
    platform::SpriteName sprite;
    std::vector<int> numbers;
    std::vector<Mood> moods;
    std::vector<platform::Ref<platform::GameObject>> objects;
    platform::Event onHit;

    static void describe(platform::Describe<Everything>& d);
};

// A target for events and component references.
class Counter : public platform::Component {
public:
    int total = 0;
    std::string lastWord;
    platform::GameObject* lastObject = nullptr;
    platform::Ref<Counter> partner;
    platform::MeshName mesh;

    void Add(int n) { total += n; }
    void Say(std::string word) { lastWord = std::move(word); }
    void Point(platform::GameObject* o) { lastObject = o; }
    void Reset() { total = 0; }

    static void describe(platform::Describe<Counter>& d) {
        d.field("total", &Counter::total)
            .field("partner", &Counter::partner)
            .field("mesh", &Counter::mesh)
            .method("Add", &Counter::Add)
            .method("Say", &Counter::Say)
            .method("Point", &Counter::Point)
            .method("Reset", &Counter::Reset);
    }
};

// Awake counts, to see that staging objects wake only once they are in the live scene.
class Waker : public platform::Component {
public:
    inline static int awakes = 0;
    void awake() override { ++awakes; }
};

}  // namespace datatest
