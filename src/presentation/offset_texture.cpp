/*
 * Sets the material's texture offset from elapsed game time on each update, holding no running
 * total between frames.
 */
#include "presentation/offset_texture.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace game {

void OffsetTexture::describe(platform::Describe<OffsetTexture>& d) {
    d.field("offsetX", &OffsetTexture::offsetX).field("offsetY", &OffsetTexture::offsetY);
}

SKYRAMP_COMPONENT(OffsetTexture)

void OffsetTexture::update() {
    auto* renderer = gameObject().getComponent<platform::MeshRenderer>();
    if (!renderer) return;
    const float t = platform::time().time;
    // With offsetX at 0.5 and t at 4 the offset is -2; a negative speed scrolls the other way.
    renderer->materialInstance().textureOffset = {-offsetX * t, -offsetY * t};
}

}  // namespace game
