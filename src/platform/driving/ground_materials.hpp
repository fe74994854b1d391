#pragma once
// The scene's table of ground types. Entry i > 0 is the ground whose object carries tags[i];
// entry 0 is the first type and everything no other entry names. Wheels report the index and
// scale their grip by it.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class GameObject;

class GroundMaterials : public Component {
public:
    std::vector<std::string> tags;
    std::vector<float> grip;  // per entry; 1 where the list is short

    [[nodiscard]] int indexOf(const GameObject& ground) const;
    [[nodiscard]] float gripOf(int index) const;

    static void describe(Describe<GroundMaterials>& d);
};

}  // namespace platform
