#pragma once
// An arcade car: four raycast wheels under a rigid body, an engine whose pull fades towards top
// speed, brakes (held at a standstill they reverse), a handbrake that loosens the rear, steering
// whose lock narrows with speed, anti-roll bars and downforce. Drivers (the player's controls, an
// AI) set the inputs; the controller turns them into wheel commands every physics step.
//
// The reset check rights an overturned car after resetTime seconds; subclasses replace the check
// or the righting (resetCheck, resetVehicle).
#include <array>
#include <vector>

#include "platform/core/animation_curve.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/crash_dents.hpp"

namespace platform {

class MeshFilter;
class Rigidbody;
class Wheel;
struct Collision;

enum class DriveWheels { Front, Rear, All };

class VehicleController : public Component {
public:
    // Wheels; any left empty are taken from the Wheel components below by where they sit. A wheel
    // without a model of its own turns the matching wheel of a CarModel on this object.
    Ref<Wheel> frontLeft, frontRight, rearLeft, rearRight;

    // Engine and brakes.
    DriveWheels drive = DriveWheels::Rear;
    float engineTorque = 2600;      // N·m at the driven wheels together, from standstill
    AnimationCurve torqueCurve;     // share of engineTorque over speed / topSpeed; empty: 1 falling to 0.35
    float topSpeed = 150;           // km/h
    float reverseSpeed = 35;        // km/h
    float brakeTorque = 3500;       // N·m per wheel at full brake
    float engineBraking = 120;      // N·m per wheel with no pedal pressed: a coasting car slows
    float handbrakeTorque = 5000;   // N·m per rear wheel
    float handbrakeGrip = 0.45f;    // the rear wheels' sideways grip with the handbrake full on

    // Steering and stability.
    float maxSteerAngle = 35;       // degrees at a standstill
    float highSpeedSteerAngle = 8;  // at top speed
    float steerSpeed = 200;         // degrees per second the front wheels turn
    float antiRoll = 12000;         // N per unit of compression difference across an axle
    float downforce = 1.5f;         // N per (m/s)², pressing a grounded car down
    // From the middle of the car's colliders to its centre of mass, in the car's axes: a little
    // low keeps it on its wheels in the bends and still lets a bad landing roll it.
    Vec3 centerOfMassOffset{0, -0.25f, 0};

    // Inputs: throttle, brake and handbrake 0..1, steer -1 (left) .. 1 (right).
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    bool canControl = true;  // false: the inputs are ignored
    bool isInAir = false;    // no wheel on the ground (the game may keep its own account)

    // Righting an overturned car.
    bool autoReset = true;
    float resetTime = 3;    // seconds overturned and nearly still before it is righted
    float resetTimer = 0;   // seconds counted so far
    bool end = false;       // the game's flag: its roll-over rule has run (false at start)

    // Crash damage: an impact dents these meshes round the contact (see MeshDeformer).
    std::vector<Ref<MeshFilter>> deformableMeshFilters;
    bool useDamage = true;
    float minimumVertDistanceForDamagedMesh = 0.002f;  // a repaired vertex this close snaps home
    float minimumCollisionForce = 4;  // impact speed, m/s, below which nothing dents
    float damageMultiplier = 1;
    float damageRadius = 1.2f;        // metres round the impact (low-poly bodies have few vertices)
    bool randomizeVertices = true;
    float maximumDamage = 0.4f;       // metres a vertex may move from where it was made
    bool repairNow = false;           // set to pull every dent out again (cleared when done)

    [[nodiscard]] float speed() const;         // km/h, whatever the direction
    [[nodiscard]] float speedMs() const;       // m/s
    [[nodiscard]] float forwardSpeed() const;  // m/s along the car's nose, negative in reverse
    [[nodiscard]] float steerAngle() const { return steerAngle_; }
    [[nodiscard]] bool isAsleep() const;
    [[nodiscard]] bool isOverturned() const;
    [[nodiscard]] Rigidbody* body() const;
    // front left, front right, rear left, rear right (null where missing)
    [[nodiscard]] std::array<Wheel*, 4> wheels() const;

    // Runs every physics step while enabled: counts time overturned and nearly still, and calls
    // resetVehicle once it reaches resetTime.
    virtual void resetCheck(float dt);
    // Stands the car back on its wheels: one metre up, facing the way it faced, still.
    virtual void resetVehicle();

    static void describe(Describe<VehicleController>& d);

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void findWheels();
    void commandWheels(float dt);
    void applyAntiRoll(Wheel* left, Wheel* right);
    [[nodiscard]] float torqueShare(float speedRatio) const;

    float steerAngle_ = 0;
    CrashDents dents_;
};

}  // namespace platform
