/*
 * Looks textures up by name and uploads each known one on its first request, keeping it for the
 * cache's lifetime.
 */
#include "platform/render/gl/texture_cache.hpp"

#include "platform/render/procedural_texture.hpp"

namespace platform::gl {

const Texture& TextureCache::get(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return *it->second;
    const TextureImage* image = findProceduralTexture(name);
    // Ends the recursion only if "white" itself exists. Unknown names are not stored, so they are
    // searched for again each time.
    if (!image) return get("white");
    // Sprites (particles, flares) must not bleed across their edges.
    const bool repeat = name != "particle" && name != "flare";
    auto texture = std::make_unique<Texture>(image->width, image->height, image->rgba, repeat);
    return *textures_.emplace(std::string(name), std::move(texture)).first->second;
}

}  // namespace platform::gl
