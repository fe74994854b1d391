#pragma once
// A helicopter or a small propeller aircraft built from parts under its object: Body, Glass and
// its rotors (Rotor and TailRotor, or Propeller), which turn while `spinning`. Like CarModel,
// the parts are made when it wakes unless the object already has them.
#include "platform/core/component.hpp"

namespace platform {

class GameObject;
template <class T>
class Describe;

enum class AircraftKind { Helicopter, Plane };

class AircraftModel : public Component {
public:
    AircraftKind kind = AircraftKind::Helicopter;
    bool spinning = true;
    float rotorSpeed = 1080;  // degrees a second

    static void describe(Describe<AircraftModel>& d);
    static void build(GameObject& root, AircraftKind kind);

    void awake() override;
    void update() override;
};

}  // namespace platform
