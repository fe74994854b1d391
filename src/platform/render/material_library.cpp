#include "platform/render/material_library.hpp"

#include <map>

#include "platform/data/asset_catalog.hpp"

namespace platform {
namespace {

Material lit(std::string name, Color color, float specular = 0.2f) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    m.specular = specular;
    return m;
}

Material textured(std::string name, std::string texture, float metresPerTile, Color color = {},
                  TextureMapping mapping = TextureMapping::World) {
    Material m = lit(std::move(name), color, 0.1f);
    m.texture = std::move(texture);
    m.mapping = mapping;
    m.textureScale = Vec2(1.0f / metresPerTile);
    return m;
}

Material sky(std::string name, SkyLook look) {
    Material m;
    m.name = std::move(name);
    m.shader = MaterialShader::Sky;
    m.sky = look;
    return m;
}

std::map<std::string, Material, std::less<>> makeLibrary() {
    std::vector<Material> list;
    list.push_back(lit("default", {0.85f, 0.85f, 0.85f, 1}));
    // Ground and track surfaces: textures in metres, so any size of box keeps its scale. Road
    // and ramp markings follow the piece they are on, whichever way it is turned.
    list.push_back(textured("asphalt", "asphalt", 8, {}, TextureMapping::Object));
    list.push_back(textured("grass", "grass", 6));
    list.push_back(textured("dirt", "dirt", 5));
    list.push_back(textured("concrete", "concrete", 4));
    list.push_back(textured("checker", "checker", 2));
    list.push_back(textured("ramp_stripes", "stripes", 2));
    Material ramp = textured("ramp", "ramp", 4, {}, TextureMapping::Object);
    ramp.textureOffset = {0.5f, 0};  // the chevrons down the middle of the piece
    list.push_back(ramp);
    Material water = textured("water", "water", 6, {0.8f, 0.95f, 1, 1});
    water.specular = 0.8f;
    water.shininess = 60;
    list.push_back(water);
    // Plain paints for props and platforms.
    list.push_back(lit("white", {0.95f, 0.95f, 0.95f, 1}));
    list.push_back(lit("black", {0.12f, 0.12f, 0.14f, 1}));
    list.push_back(lit("red", {0.92f, 0.2f, 0.18f, 1}));
    list.push_back(lit("orange", {1.0f, 0.55f, 0.1f, 1}));
    list.push_back(lit("yellow", {1.0f, 0.84f, 0.15f, 1}));
    list.push_back(lit("green", {0.3f, 0.75f, 0.3f, 1}));
    list.push_back(lit("blue", {0.2f, 0.45f, 0.95f, 1}));
    list.push_back(lit("purple", {0.6f, 0.3f, 0.85f, 1}));
    list.push_back(lit("metal", {0.7f, 0.72f, 0.75f, 1}, 0.7f));
    list.push_back(lit("wood", {0.62f, 0.42f, 0.25f, 1}, 0.05f));
    // Vehicles and pickups: colours come from the mesh's vertex colours.
    Material paint = lit("car_paint", {1, 1, 1, 1}, 0.65f);
    paint.shininess = 48;
    list.push_back(paint);
    list.push_back(lit("tyre", {1, 1, 1, 1}, 0.08f));
    list.push_back(lit("prop", {1, 1, 1, 1}, 0.15f));
    Material lamp = lit("lamp", {1, 1, 1, 1});
    lamp.shader = MaterialShader::Unlit;
    list.push_back(lamp);
    Material glass = lit("glass", {0.2f, 0.28f, 0.36f, 0.62f}, 0.9f);  // tinted: dark windows read well
    glass.shader = MaterialShader::Glass;
    glass.shininess = 80;
    list.push_back(glass);
    // A soft dark disc under a model on show, in place of a cast shadow.
    Material shadow = lit("shadow", {0.02f, 0.02f, 0.03f, 0.45f}, 0);
    shadow.shader = MaterialShader::Glass;
    list.push_back(shadow);
    Material gold = lit("gold", {1.0f, 0.78f, 0.2f, 1}, 0.9f);
    gold.emission = {0.25f, 0.17f, 0.0f, 1};
    gold.shininess = 40;
    list.push_back(gold);
    Material glow = lit("glow", {1, 1, 1, 1});
    glow.emission = {0.6f, 0.6f, 0.6f, 1};
    list.push_back(glow);
    // Skies: a bright day, a warm late afternoon, a violet dusk.
    list.push_back(sky("sky_day", SkyLook{}));
    list.push_back(sky("sky_sunset", SkyLook{{0.32f, 0.42f, 0.78f, 1}, {1.0f, 0.7f, 0.45f, 1}, {0.5f, 0.42f, 0.4f, 1},
                                             {1.0f, 0.78f, 0.5f, 1}, {-0.5f, 0.28f, 0.8f}, 4.0f, 0.35f}));
    list.push_back(sky("sky_dusk", SkyLook{{0.12f, 0.14f, 0.38f, 1}, {0.78f, 0.5f, 0.72f, 1}, {0.3f, 0.28f, 0.38f, 1},
                                           {1.0f, 0.72f, 0.78f, 1}, {0.6f, 0.2f, -0.7f}, 3.0f, 0.25f}));
    std::map<std::string, Material, std::less<>> out;
    for (Material& m : list) {
        registerAssetName(AssetKind::Material, m.name);
        out.emplace(m.name, std::move(m));
    }
    return out;
}

const std::map<std::string, Material, std::less<>>& library() {
    static const auto materials = makeLibrary();
    return materials;
}

// Scene files are checked against the catalogue from the start, so fill it at load time.
[[maybe_unused]] const bool materialsRegistered = !library().empty();

}  // namespace

const Material* findMaterial(std::string_view name) {
    const auto it = library().find(name);
    return it == library().end() ? nullptr : &it->second;
}

const Material& defaultMaterial() { return *findMaterial("default"); }

const std::vector<std::string>& skyMaterialNames() {
    static const std::vector<std::string> names = {"sky_day", "sky_sunset", "sky_dusk"};
    return names;
}

}  // namespace platform
