#pragma once
// The aircraft mission, on the aircraft: the briefing on the way (the map's marker moves to the
// runway to land on, and the game holds still until the brief is closed), the parking that wins
// the level (standing still on the right runway until the bar fills, about 6.7 s), and the two
// ways to lose it: setting down on the wrong runway, or hitting anything at speed.
#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/pause.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class Image;
class Rigidbody;
}  // namespace platform

namespace game {

class GameManagerScript;

class PlaneCollisions : public platform::Component {
public:
    // The parking rule and the crash rule, in m/s and fill a second.
    static constexpr float kParkedSpeed = 2;
    static constexpr float kParkingRate = 0.15f;
    static constexpr float kCrashSpeed = 10;

    float planeVelocity = 0;  // the aircraft's speed, m/s, this frame
    platform::Ref<platform::Image> parkingSplash;  // the parking bar; the level canvas's when unset
    bool briefshow = false;
    platform::Ref<platform::GameObject> MidBriefPanel;  // the panel controller's when unset
    platform::Ref<platform::GameObject> FalseRadarpoint, RunwayRadarObject;
    platform::Ref<platform::GameObject> LFailWrong;  // the level canvas's message when unset
    platform::Ref<platform::GameObject> MCamera;     // the rig following the aircraft
    platform::Ref<platform::GameObject> explosionParticle;
    platform::ClipName explosionSound;

    static void describe(platform::Describe<PlaneCollisions>& d);

    void start() override;
    void update() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    void park(platform::GameObject& runway);
    void crash();
    void setParking(float fill);
    void startOutcome(const char* sequence);

    platform::Ref<platform::Rigidbody> body_;
    platform::Ref<GameManagerScript> gm_;
    platform::PauseHold briefing_;       // while the brief is up
    long long parkedStep_ = -1;          // the physics step parking last counted in
    bool crashed_ = false;
};

}  // namespace game
