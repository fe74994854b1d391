#pragma once
// One raycast wheel of a vehicle. Its object marks the top of the suspension travel (the wheel
// centre when fully compressed); each physics step it casts its own ray down the car's up axis,
// skipping the car's own body and respecting the layer collision matrix, and pushes the car with
// its suspension and tyre forces. The vehicle controller sets its motor, brake and steering.
// Subclasses hook in after the wheel's work with physicsStep().
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Collider;
class GroundMaterials;
class Rigidbody;

// Where a grounded wheel touches.
struct WheelContact {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float force = 0;               // suspension force, newtons: the contact's normal load
    Ref<Collider> collider;        // what it stands on
    int layer = -1;                // that collider's layer
    int groundIndex = 0;           // its entry in the scene's GroundMaterials, 0 for the first
    Vec3 forwardDirection{0, 0, 1};
    float forwardSlip = 0;         // m/s of the tyre sliding along its rolling direction
    float sidewaysSlip = 0;        // m/s of the tyre sliding sideways
};

class Wheel : public Component {
public:
    // Settings.
    float radius = 0.35f;
    float suspensionDistance = 0.3f;  // metres of travel
    float spring = 40000;             // N per metre of compression
    float damper = 4000;              // N per m/s of compression speed
    float forwardGrip = 1.1f;         // friction coefficient along the tyre
    float sidewaysGrip = 1.2f;        // and across it
    // Tyre forces act this far above the contact (towards the wheel centre): higher rolls less.
    float forceHeight = 0.35f;
    Ref<Transform> wheelModel;        // the visible wheel, placed, steered and spun each frame

    // Commands from the vehicle controller.
    float motorTorque = 0;  // N·m, positive forwards
    float brakeTorque = 0;  // N·m
    float steerAngle = 0;   // degrees, positive to the right
    float sideGripScale = 1;  // the handbrake loosens the rear wheels

    [[nodiscard]] bool isGrounded() const { return grounded_; }
    // The last step's contact; force 0 and no collider while in the air.
    [[nodiscard]] const WheelContact& contact() const { return contact_; }
    // 0 fully extended .. 1 fully compressed.
    [[nodiscard]] float compression() const { return compression_; }
    // Where the wheel centre is now, in world space.
    [[nodiscard]] Vec3 wheelCenter() const;

    // One physics step of the wheel: cast, push the body, then physicsStep(). The vehicle
    // controller runs its wheels itself, right after commanding them; a wheel without an
    // active controller runs from its own fixedUpdate.
    void simulate(Rigidbody& body, float dt);

    static void describe(Describe<Wheel>& d);

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

protected:
    // Every physics step, after the wheel's contact and forces, while its vehicle is awake.
    virtual void physicsStep() {}

private:
    void castAndPush(Rigidbody& body, float dt);
    void loseContact();

    Ref<GroundMaterials> groundTypes_;
    bool grounded_ = false;
    WheelContact contact_;
    float compression_ = 0;
    float compressionLength_ = 0;  // metres, last step's
    float angularSpeed_ = 0;       // rad/s
    float spinAngle_ = 0;          // degrees
    float hitDistance_ = 0;
};

}  // namespace platform
