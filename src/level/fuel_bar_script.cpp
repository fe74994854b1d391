/*
 * Registers fuelBar as a field; the component has no behaviour of its own.
 */
#include "level/fuel_bar_script.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/ui/image.hpp"

namespace game {

void FuelBarScript::describe(platform::Describe<FuelBarScript>& d) { d.field("fuelBar", &FuelBarScript::fuelBar); }

SKYRAMP_COMPONENT(FuelBarScript)

}  // namespace game
