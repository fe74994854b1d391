#pragma once
// How a surface looks: the shared look of every renderer that names it. A renderer can take its
// own copy (MeshRenderer::materialInstance) to change colour, emission or texture offset alone.
#include <string>

#include "platform/core/math.hpp"

namespace platform {

enum class MaterialShader {
    Lit,    // sun, shadow, ambient, point lights, fog
    Unlit,  // colour as is (lamps, signs); still fogged
    Glass,  // lit, see-through, drawn after the opaque world
    Sky,    // a sky: only as the scene's skybox
};

enum class TextureMapping {
    MeshUV,  // the mesh's own coordinates
    World,   // projected from world position along the face's main axis (metres)
    Object,  // the same in the object's own axes and size: markings turn with a turned piece
};

// A gradient sky with a sun. The sky also sets the mood of the world under it: ambient light
// from its zenith and ground colours, fog in its horizon colour.
struct SkyLook {
    Color zenith{0.24f, 0.52f, 0.93f, 1};
    Color horizon{0.72f, 0.86f, 0.98f, 1};
    Color ground{0.55f, 0.6f, 0.62f, 1};
    Color sun{1.0f, 0.96f, 0.86f, 1};
    Vec3 sunDirection{0.35f, 0.75f, 0.55f};  // towards the sun, used when the scene has no sun light
    float sunSize = 2.5f;                    // degrees across the disc
    float clouds = 0.5f;                     // 0: clear
};

struct Material {
    std::string name;
    MaterialShader shader = MaterialShader::Lit;
    Color color;                   // times the vertex colour and the texture; alpha for glass
    Color emission{0, 0, 0, 1};    // added on top, unlit
    std::string texture;           // a procedural texture name; "" for none
    TextureMapping mapping = TextureMapping::MeshUV;
    Vec2 textureScale{1, 1};       // repeats per UV unit (per metre with world mapping)
    Vec2 textureOffset{0, 0};      // in texture widths and heights; scroll it to move the texture
    float specular = 0.2f;
    float shininess = 24;
    SkyLook sky;                   // Sky materials only
};

}  // namespace platform
