#pragma once
// The player's car's answer to hard landings, and its heading aid. When a wheel (CarWheel)
// reports a hard landing, the four level cameras shake for a moment scaled by the car's
// vertical speed, a mud burst is thrown up beside the contact, the car gets an upward kick at
// that wheel and the jump sound plays; further landings are ignored until the event is over.
// While all four wheels stand on the drivable track, the car's heading is pulled gently towards
// the road's: the heading of the piece of track under it, or its reverse, whichever is nearer
// (world yaw 0 on the ground and on straight roads).
//
// Speed-to-value mappings: map(v, a, b, c, d) = c + (d - c) * curve((v - a) / (b - a)), the
// curve being `percentageCurve` (straight 0..1 unless the designer draws another).
#include "platform/core/animation_curve.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
class Rigidbody;
struct WheelContact;
}  // namespace platform

namespace game {

class GameManagerScript;

class PlayerScript : public platform::Component {
public:
    PlayerScript();

    platform::Ref<GameManagerScript> gm;  // its four level cameras shake; found when unset
    platform::Ref<platform::Rigidbody> rb;  // the car's body, taken from its own object
    bool FLWheelHitting = false, FRWheelHitting = false, RLWheelHitting = false, RRWheelHitting = false;
    bool isDead = false;  // the heading aid is off while set
    bool hardLandingTriggered = false;
    platform::Vec2 carBumpinessMinMax{2000, 5000};  // the kick's impulse range, N·s
    float targetNoiseFrequency = 1, targetNoiseAmplitude = 1;
    platform::AnimationCurve percentageCurve;
    platform::Prefab hardLandingMudParticle;
    platform::Ref<platform::AudioSource> jumP_sound;
    // The heading of the track piece a wheel last stood on (the wheels keep it current).
    float roadHeading = 0;

    static void describe(platform::Describe<PlayerScript>& d);

    void TriggerHardLanding(const platform::WheelContact& hitInfo);
    platform::Sequence TriggerHardLanding_Coroutine(platform::WheelContact hitInfo);
    [[nodiscard]] float CalculateValueByPercentageWithCurve(float val, float minInput, float maxInput, float minOutput,
                                                            float maxOutput) const;
    [[nodiscard]] static float CalculateValueByPercentage(float val, float minInput, float maxInput, float minOutput,
                                                          float maxOutput);

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    void setCameraNoise(float frequency, float amplitude) const;
    [[nodiscard]] float verticalSpeed() const;
    [[nodiscard]] float map(float minInput, float maxInput, float minOutput, float maxOutput) const {
        return CalculateValueByPercentageWithCurve(verticalSpeed(), minInput, maxInput, minOutput, maxOutput);
    }
};

}  // namespace game
