/*
 * Builds scenes and prefabs from JSON: a load parses the file, walks its entries recursively to
 * create objects and components, queues "#id" references and resolves them once all ids are known.
 * The work happens in a staging scene that is handed to the target only when the load added no
 * problem, so a failed load leaves the target alone. Problems are collected as the walk goes on,
 * and the first one of the load is the error returned. Impl keeps problems, file names and prefab
 * templates across loads, while a Scope keeps the ids, references and size counts of one scene or
 * prefab.
 */
#include "platform/data/scene_loader.hpp"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/asset_catalog.hpp"
#include "platform/data/asset_limits.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/data/json_text.hpp"
#include "platform/data/text_file.hpp"

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace limits = asset_limits;

namespace {

// Where a value sits, for messages: the file as shown and the JSON path inside it. The path is a
// chain of steps that live on the reader's stack and is spelled out only when a message needs
// it; kept() makes a copy that stands alone (for references resolved later).
struct Where {
    // Index 0 is a real step, so the largest size_t marks a step that is not an index.
    static constexpr size_t kNoIndex = size_t(-1);
    const std::string* file;
    std::string base = {};          // the path so far, in a kept copy
    // Points at the parent step, which has to outlive this one, as has the text behind key.
    // Whatever is stored beyond the current call needs kept() instead.
    const Where* up = nullptr;
    std::string_view key = {};      // this step: a key,
    size_t index = kNoIndex;        // or an index,
    bool quoted = false;            // or a key that is a path itself: ["Child/Model"]

    [[nodiscard]] Where at(std::string_view k) const { return {file, {}, this, k}; }
    [[nodiscard]] Where at(size_t i) const { return {file, {}, this, {}, i}; }
    [[nodiscard]] Where quotedAt(std::string_view k) const { return {file, {}, this, k, kNoIndex, true}; }
    // The copy has its whole path in base and no parent or borrowed key; only the file pointer is
    // still shared.
    [[nodiscard]] Where kept() const { return {file, path()}; }

    [[nodiscard]] std::string path() const {
        // The recursion reaches the root first and each step is appended on the way back:
        // at("children").at(2).at("name") gives children[2].name. A kept copy has no step of its
        // own and returns base as it is.
        std::string p = up ? up->path() : base;
        if (index != kNoIndex) p += "[" + std::to_string(index) + "]";
        else if (quoted) p += "[\"" + printable(key, 60) + "\"]";
        else if (!key.empty()) p += (p.empty() ? "" : ".") + printable(key, 60);
        return p;
    }
    // "scenes/level.json: objects[3].layer"
    [[nodiscard]] std::string place() const {
        const std::string p = path();
        return *file + (p.empty() ? "" : ": " + p);
    }
    [[nodiscard]] std::string message(std::string_view what) const { return place() + ": " + std::string(what); }
};

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// How a JSON value fits a float or an int field. A number beyond the field's range is told apart
// from a value of the wrong kind, so that the message can say which range.
enum class Fit { Yes, WrongKind, OutOfRange };
constexpr std::string_view kFloatRange = "a number within the range of a float (±3.4e38)";
constexpr std::string_view kIntRange = "a whole number from -2147483648 to 2147483647";

// Writes out only when the result is Yes, so a refused number leaves the field's earlier value.
Fit floatOf(const Json& v, float& out) {
    if (!v.is_number()) return Fit::WrongKind;
    const double d = v.get<double>();
    // The range is tested while the value is still a double, because converting one beyond a
    // float's range is undefined: 3.5e38 is refused here, before the cast.
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX)) return Fit::OutOfRange;
    out = float(d);
    return Fit::Yes;
}

Fit intOf(const Json& v, int& out) {
    double d;
    // Unsigned has to be tested first, since the library counts unsigned values as integers too.
    // Read as a signed 64-bit value, 18446744073709551615 would become -1 and pass the range test.
    if (v.is_number_unsigned()) d = double(v.get<std::uint64_t>());
    else if (v.is_number_integer()) d = double(v.get<std::int64_t>());
    else if (v.is_number_float()) d = v.get<double>();
    else return Fit::WrongKind;
    if (d != std::floor(d)) return Fit::WrongKind;
    if (d < INT_MIN || d > INT_MAX) return Fit::OutOfRange;
    out = int(d);
    return Fit::Yes;
}

// "#rrggbb" or "#rrggbbaa".
bool asHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha stays 1 when the text has only six digits.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int byte = 0;
        for (size_t j = i; j < i + 2; ++j) {
            // The cast matters because tolower is undefined for negative values, which a plain
            // char can hold for bytes outside ASCII.
            const char h = char(std::tolower(static_cast<unsigned char>(s[j])));
            const int d = h >= '0' && h <= '9' ? h - '0' : (h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1);
            if (d < 0) return false;
            // Two digits make one byte: "8f" gives 8 * 16 + 15 = 143, stored as 143 / 255, about
            // 0.56.
            byte = byte * 16 + d;
        }
        c[k] = float(byte) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Looks at the first character only. A bare "#" passes here and then finds no object in resolve(),
// because readId refuses empty ids.
bool isReference(const Json& v) { return v.is_string() && v.get_ref<const std::string&>().starts_with('#'); }

AssetKind assetKindOf(FieldKind k) {
    switch (k) {
        case FieldKind::Clip: return AssetKind::Clip;
        case FieldKind::Mesh: return AssetKind::Mesh;
        case FieldKind::Material: return AssetKind::Material;
        // Only Sprite gets here, since readValue sends just the four asset kinds to readAssetName.
        default: return AssetKind::Sprite;
    }
}

template <AssetKind K>
void setAssetName(void* field, std::string name) {
    // The cast holds only if the field really is an AssetName of kind K; readAssetName picks K
    // from the field's own type.
    static_cast<AssetName<K>*>(field)->name = std::move(name);
}

// What a value of each field kind looks like in a file.
std::string expectedFor(const FieldType& t, const std::vector<std::string>& enumNames) {
    switch (t.kind) {
        case FieldKind::Bool: return "true or false";
        case FieldKind::Int: return "a whole number";
        case FieldKind::Float: return "a number";
        case FieldKind::String: return "a string";
        case FieldKind::Vec2: return "a list of 2 numbers";
        case FieldKind::Vec3: return "a list of 3 numbers";
        case FieldKind::Vec4: return "a list of 4 numbers";
        case FieldKind::Euler: return "euler angles [x, y, z] in degrees";
        case FieldKind::Color: return "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"";
        case FieldKind::Enum: return "one of " + joined(enumNames);
        case FieldKind::Curve: return "a list of keyframes {time, value, inTangent, outTangent, constant}";
        case FieldKind::ObjectRef: return "an object reference \"#id\" or null";
        case FieldKind::TransformRef: return "a transform reference \"#id\" or null";
        case FieldKind::ComponentRef:
            return "a reference \"#id/" + internal::describeComponentType(*t.target) + "\" or null";
        case FieldKind::Prefab: return "a prefab file such as \"prefabs/coin.json\", or null";
        case FieldKind::Clip:
        case FieldKind::Mesh:
        case FieldKind::Material:
        case FieldKind::Sprite: return "a " + t.name + " (a string)";
        case FieldKind::List: return "a list (" + t.name + ")";
        case FieldKind::Event: return "a list of calls {target, component, method, arg}";
    }
    return t.name;
}

// A reference waiting for the whole file to be read.
struct PendingRef {
    std::string text;              // "#id", "#id/Child/Type"
    const FieldType* type;         // ObjectRef, TransformRef or ComponentRef
    // resolve() writes through this address after the whole file is read, so what it points into
    // must not move until then. Lists and event calls are therefore sized before their elements
    // are read.
    void* field;
    Where where;
    const TypeInfo* needs = nullptr;  // an event's target must carry this component
};

// The ids of one scene file with its includes, or of one prefab file: references resolve
// inside it.
struct Scope {
    Scene& scene;
    // The Where beside each object is the place that gave the id, for the message about a
    // duplicate.
    std::unordered_map<std::string, std::pair<GameObject*, Where>> ids;
    std::set<std::string> brokenIds;  // prefab instances that failed: their problem is reported
    std::vector<PendingRef> refs;
    // What the load builds, every prefab counted at each place it is used; once past the limits
    // nothing more is built.
    size_t objects = 0;
    // Counts the text of the files read, not the memory of the objects built from it.
    size_t bytes = 0;
    // grow() sets it and the loops over entries and includes test it, which ends the walk early.
    bool full = false;
    // A chosen include left files out: a reference to an id not here may point into one of them.
    bool leftOut = false;
};

// A prefab file read once per loader; `scene` keeps its objects alive while Prefab fields hold it.
struct Template {
    std::shared_ptr<Scene> scene;
    // Null marks a template that failed. It stays in the map all the same, so the file is not read
    // again by this loader.
    GameObject* root = nullptr;
    std::string error;  // its first problem, when it failed
    size_t objects = 0;  // what one copy builds, as the scope counted it
    size_t bytes = 0;
};

}  // namespace

struct SceneLoader::Impl {
    fs::path assetsDir;
    IncludeChoosers choosers;
    // Grows over all loads of one loader and is not cleared between them; a load tells its own
    // problems by the size the list had when it began.
    std::vector<std::string> problems;
    std::set<std::string> files;                 // display names; their nodes back Where::file
    std::vector<std::string> reading;            // the include/prefab chain, for cycles
    std::map<std::string, Template> templates;   // by display name
    size_t loadStart = 0;                        // problems before the current load

    // Only records the problem; the caller decides whether to go on, so one load can collect many.
    void fail(const Where& w, std::string_view what) { problems.push_back(w.message(what)); }
    // The argument is an earlier size of problems, which works because entries are only ever
    // appended.
    [[nodiscard]] bool failedSince(size_t start) const { return problems.size() > start; }

    // ---- bounds --------------------------------------------------------------------------------

    // Counts what an entry at `w` adds to the load; false (reported once) past the limits. Copies
    // of a prefab count in full, so that a small file placing a large prefab many times cannot
    // build more than a large file could.
    bool grow(Scope& s, const Where& w, size_t objects, size_t bytes) {
        // A plain entry adds 1 object and 0 bytes, an included file its bytes and 0 objects, and
        // an instance the totals of its template: a prefab of 50 objects placed 3 times adds 150.
        if (s.full) return false;
        s.objects += objects;
        s.bytes += bytes;
        std::string over;
        // A scene of exactly the limit still passes.
        if (s.objects > limits::kMaxSceneObjects) over = std::to_string(limits::kMaxSceneObjects) + " objects";
        else if (s.bytes > limits::kMaxSceneBytes) over = std::to_string(limits::kMaxSceneBytes >> 20) + " MiB of data";
        else return true;
        fail(w, "the scene grows beyond " + over + ", counting every prefab at each place it is used " +
                    "(the limit of a scene)");
        s.full = true;
        return false;
    }

    // Files read inside each other are bounded, as the nesting in one file is: the reader
    // recurses through both.
    bool tooDeep(const Where& w) {
        // The chain holds the top file too. With a limit of N it can grow to N files, and the next
        // one inside them is refused.
        if (reading.size() < size_t(limits::kMaxFileNesting)) return false;
        fail(w, "includes and prefabs nested deeper than " + std::to_string(limits::kMaxFileNesting) +
                    " files (the limit of asset files)");
        return true;
    }

    // ---- numbers -------------------------------------------------------------------------------

    // False only for a value of the wrong kind, for the caller to say what it expected; a number
    // beyond the field's range is reported here.
    bool readFloat(const Json& v, float& out, const Where& w) {
        const Fit fit = floatOf(v, out);
        if (fit == Fit::OutOfRange) fail(w, "expected " + std::string(kFloatRange) + ", got " + describeJson(v));
        // True also after a range problem, so that the caller adds no second message; out then
        // keeps its old value.
        return fit != Fit::WrongKind;
    }

    // Same contract as readFloat: true may mean that a problem was already reported and nothing
    // was written.
    bool readInt(const Json& v, int& out, const Where& w) {
        const Fit fit = intOf(v, out);
        if (fit == Fit::OutOfRange) fail(w, "expected " + std::string(kIntRange) + ", got " + describeJson(v));
        return fit != Fit::WrongKind;
    }

    // A list of exactly `n` numbers; each bad element is reported at its index. False only for a
    // value that is no such list.
    bool readFloats(const Json& v, float* out, size_t n, const Where& w) {
        if (!v.is_array() || v.size() != n) return false;
        // Writes n floats in a row from out, so callers pass the x of a vector and rely on the
        // other members following it directly. A bad element keeps what was there while the rest
        // are still written.
        for (size_t i = 0; i < n; ++i)
            if (!readFloat(v[i], out[i], w.at(i))) fail(w.at(i), "expected a number, got " + describeJson(v[i]));
        return true;
    }

    // A malformed hex string returns false and the caller words the message. In a list of three
    // numbers alpha stays 1.
    bool readColor(const Json& v, Color& out, const Where& w) {
        if (v.is_string()) return asHexColor(v.get<std::string>(), out);
        float c[4] = {1, 1, 1, 1};
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
        // The result can be ignored because the size was checked just above. Bad elements are
        // reported inside and leave their 1 in c.
        readFloats(v, c, v.size(), w);
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    // ---- files ---------------------------------------------------------------------------------

    // A path written in a file: it must stay inside the assets folder.
    bool assetPath(const Json& v, const Where& w, std::string& name) {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
            fail(w, "expected a file path inside the assets folder, got " + describeJson(v));
            return false;
        }
        const std::string& text = v.get_ref<const std::string&>();
        // Normalizing first turns "a/../../x" into "../x", so looking at the first part below is
        // enough to see a path that climbs out of the folder.
        const fs::path rel = fs::path(text).lexically_normal();
        const bool control =
            std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        if (control || rel.is_absolute() || (!rel.empty() && *rel.begin() == "..")) {
            fail(w, "expected a file path inside the assets folder, got " + describeJson(v));
            return false;
        }
        // This normalized spelling is the key for templates, cycles and file names, so
        // "prefabs/./coin.json" and "prefabs/coin.json" count as one file.
        name = rel.generic_string();
        return true;
    }

    // Gives the address of the set's own copy. Set nodes do not move when others are inserted and
    // none is erased here, so a Where can hold the pointer for as long as the Impl lives.
    const std::string* fileName(const std::string& name) { return &*files.insert(name).first; }

    bool parse(const std::string& text, const std::string* file, Json& doc) {
        std::string error = parseAssetJson(text, *file, doc);
        if (error.empty()) return true;
        // Pushed directly and not through fail(), because the parser's message already starts with
        // the file and the place.
        problems.push_back(std::move(error));
        return false;
    }

    // Reads and parses a file shown as `name`, adding its size to `bytes`; a missing file is
    // reported at `from` (the place that named it) or, for a top-level file, on its own.
    bool readJson(const std::string& name, const Where* from, Json& doc, size_t& bytes) {
        // The name is recorded before the read, so filesRead() also lists a file that is missing
        // or unreadable.
        const std::string* file = fileName(name);
        std::string text;
        if (std::string why = readAssetFile(assetsDir, assetsDir / name, text); !why.empty()) {
            if (from) fail(*from, "cannot read " + name + " (" + why + ")");
            else problems.push_back(name + ": cannot read the file (" + why + ")");
            return false;
        }
        bytes += text.size();
        return parse(text, file, doc);
    }

    // "a.json → b.json → a.json" when `name` is already being read.
    bool cycle(const std::string& name, const Where& w, std::string_view what) {
        // Compares only with files still being read. Including one file twice side by side is no
        // cycle, since the first read has left the chain by then.
        if (std::find(reading.begin(), reading.end(), name) == reading.end()) return false;
        std::string chain;
        for (const auto& f : reading) chain += f + " → ";
        fail(w, std::string(what) + " cycle: " + chain + name);
        return true;
    }

    // ---- scene-shaped files --------------------------------------------------------------------

    void readSceneDocument(const Json& doc, const Where& w, Transform* parent, Scope& s) {
        if (!doc.is_object()) {
            fail(w, "expected a scene {\"objects\": [...]}, got " + describeJson(doc));
            return;
        }
        // Unknown keys are reported without stopping, so problems in the objects below show up in
        // the same load.
        for (const auto& [key, value] : doc.items()) {
            if (key == "scene") {
                if (!value.is_string()) fail(w.at(key), "expected the scene's name, got " + describeJson(value));
            } else if (key != "objects") {
                fail(w.at(key), "unknown key (a scene file holds \"scene\" and \"objects\")");
            }
        }
        const auto objects = doc.find("objects");
        if (objects == doc.end()) fail(w, "expected \"objects\": a list of objects");
        else readObjects(*objects, w.at("objects"), parent, s);
    }

    void readObjects(const Json& list, const Where& w, Transform* parent, Scope& s) {
        if (!list.is_array()) {
            fail(w, "expected a list of objects, got " + describeJson(list));
            return;
        }
        // Ends after the entry that passed the size limit; the entries behind it are not looked
        // at, so their problems are not reported.
        for (size_t i = 0; i < list.size() && !s.full; ++i) readEntry(list[i], w.at(i), parent, s);
    }

    // One entry of an objects or children list: an object, a prefab instance or an include.
    void readEntry(const Json& e, const Where& w, Transform* parent, Scope& s) {
        if (!e.is_object()) {
            fail(w, "expected an object {\"name\": ...}, a prefab instance or an include, got " + describeJson(e));
        } else if (e.contains("include")) {
            // Tested before "prefab", so an entry with both keys is taken as an include, and
            // readInclude reports the extra key.
            readInclude(e, w, parent, s);
        } else if (e.contains("prefab")) {
            readInstance(e, w, parent, s);
        } else if (grow(s, w, 1, 0)) {
            // This name holds until fillObject finds a "name" or falls back to the "id".
            GameObject& obj = s.scene.create("GameObject", parent);
            fillObject(obj, e, w, s, /*merge=*/false, {});
        }
    }

    void readInclude(const Json& e, const Where& w, Transform* parent, Scope& s) {
        const Json& files = e["include"];
        const Where iw = w.at("include");
        if (!files.is_array()) {
            // The extra key is reported, but the file is still read so that its own problems show
            // too.
            if (e.size() != 1) fail(w, "an include entry holds only \"include\"");
            includeFile(files, iw, parent, s);
            return;
        }
        const auto chooser = e.find("choose");
        // With exactly two keys, one of them "include" and the other "choose", no further test for
        // unknown keys is needed.
        if (e.size() != 2 || chooser == e.end() || !chooser->is_string()) {
            fail(w, "an include of a list holds only \"include\" and \"choose\", the name of its chooser");
            return;
        }
        const auto found = choosers.find(chooser->get_ref<const std::string&>());
        // Without a chooser of that name the whole list is read, one file after the other under
        // the same parent.
        if (found == choosers.end()) {
            for (size_t i = 0; i < files.size() && !s.full; ++i) includeFile(files[i], iw.at(i), parent, s);
            return;
        }
        // An answer outside the list includes nothing: for two files, both -1 and 2 do that.
        const int chosen = found->second();
        const bool inList = chosen >= 0 && size_t(chosen) < files.size();
        // Set when at least one file was skipped. Choosing 1 of 1 leaves nothing out; choosing 1
        // of 3, or none of 1, does.
        if (files.size() > (inList ? 1u : 0u)) s.leftOut = true;
        if (inList) includeFile(files[size_t(chosen)], iw.at(size_t(chosen)), parent, s);
    }

    // The caller's Scope is passed on, so an included file shares its ids with the files around
    // it: references may cross between them, and an id used in two of them is a duplicate.
    void includeFile(const Json& file, const Where& iw, Transform* parent, Scope& s) {
        std::string name;
        // The order counts: assetPath fills name, which cycle() then looks up in the chain.
        if (!assetPath(file, iw, name) || cycle(name, iw, "include") || tooDeep(iw)) return;
        Json doc;
        size_t bytes = 0;
        if (!readJson(name, &iw, doc, bytes) || !grow(s, iw, 0, bytes)) return;
        // Push and pop have to stay paired around the walk. A name left behind would make a later
        // include of the same file look like a cycle.
        reading.push_back(name);
        // A new root Where makes messages name the included file, with paths that start at its own
        // top level.
        readSceneDocument(doc, Where{fileName(name)}, parent, s);
        reading.pop_back();
    }

    void readInstance(const Json& e, const Where& w, Transform* parent, Scope& s) {
        std::string name;
        const Where pw = w.at("prefab");
        const Template* t = assetPath(e["prefab"], pw, name) ? prefabTemplate(name, &pw) : nullptr;
        if (!t) {
            // For a failed instance with the id "coin1", resolve() then passes over "#coin1"
            // without calling it dangling as well.
            if (const auto id = e.find("id"); id != e.end() && id->is_string()) s.brokenIds.insert(id->get<std::string>());
            return;
        }
        // Counted before the copy is made, so an instance that would pass the limit is never
        // built.
        if (!grow(s, w, t->objects, t->bytes)) return;
        GameObject& obj = s.scene.instantiate(*t->root, parent);
        // The entry's own keys change the root of the copy, before "overrides" reaches its
        // children. The prefab's inner ids are not in this scope, so a reference gets inside by
        // path, as in "#id/Child", or by an id given to the child in "overrides".
        fillObject(obj, e, w, s, /*merge=*/true, {"prefab", "overrides"});
        const auto overrides = e.find("overrides");
        if (overrides == e.end()) return;
        const Where ow = w.at("overrides");
        if (!overrides->is_object()) {
            fail(ow, "expected {\"Child/Path\": {changes}, ...}, got " + describeJson(*overrides));
            return;
        }
        for (const auto& [path, changes] : overrides->items()) {
            // An empty path is refused without a search: the root is changed by the keys of the
            // entry itself.
            Transform* child = path.empty() ? nullptr : obj.transform().find(path);
            if (!child) fail(ow.quotedAt(path), "the prefab " + printable(t->root->name(), 60) + " has no child " + quoted(path));
            else fillObject(child->gameObject(), changes, ow.quotedAt(path), s, /*merge=*/true, {});
        }
    }

    // The keys an object entry may carry, in the order they are applied: components before
    // children, so that a scene's components are in scene order.
    void fillObject(GameObject& obj, const Json& e, const Where& w, Scope& s, bool merge,
                    std::initializer_list<std::string_view> handledElsewhere) {
        // The enum and kKeys must keep the same order, because a key's position in kKeys is used
        // as its enum value, and the loop below applies keys in that order.
        enum Key { kId, kName, kTag, kLayer, kActive, kPosition, kEuler, kScale, kComponents, kChildren, kKeyCount };
        static const std::vector<std::string> kKeys = {"id",       "name",  "tag",   "layer",      "active",
                                                       "position", "euler", "scale", "components", "children"};
        if (!e.is_object()) {
            fail(w, "expected an object's changes {\"position\": ...}, got " + describeJson(e));
            return;
        }
        // The keys are gathered first and applied afterwards, because the library iterates an
        // object in sorted key order, where "children" would come before "components". The
        // pointers go into e and last as long as it does.
        const Json* given[kKeyCount] = {};
        for (const auto& [key, value] : e.items()) {
            if (const auto k = std::find(kKeys.begin(), kKeys.end(), key); k != kKeys.end())
                given[k - kKeys.begin()] = &value;
            else if (std::find(handledElsewhere.begin(), handledElsewhere.end(), key) == handledElsewhere.end())
                fail(w.at(key), "unknown key (an object holds " + joined(kKeys) + ")");
        }
        Transform& t = obj.transform();
        for (int k = 0; k < kKeyCount; ++k) {
            if (!given[k]) continue;
            const Json& v = *given[k];
            const Where kw = w.at(kKeys[size_t(k)]);
            Vec3 v3{0, 0, 0};
            switch (k) {
                case kId: readId(obj, v, kw, s); break;
                case kName:
                case kTag:
                    if (!v.is_string()) fail(kw, "expected a string, got " + describeJson(v));
                    else if (k == kName) obj.setName(v.get<std::string>());
                    else obj.setTag(v.get<std::string>());
                    break;
                case kLayer: readLayer(obj, v, kw); break;
                case kActive:
                    if (!v.is_boolean()) fail(kw, "expected true or false, got " + describeJson(v));
                    else obj.setActive(v.get<bool>());
                    break;
                case kComponents: readComponents(obj, v, kw, s, merge); break;
                case kChildren: readObjects(v, kw, &t, s); break;
                // Position, euler and scale share this branch. A list with one bad number is still
                // applied, with 0 in its place, but that does not reach the target because the
                // reported problem stops the adoption.
                default:
                    if (!readFloats(v, &v3.x, 3, kw)) fail(kw, "expected a list of 3 numbers, got " + describeJson(v));
                    else if (k == kPosition) t.setLocalPosition(v3);
                    else if (k == kEuler) t.setLocalEulerAngles(v3);
                    else t.setLocalScale(v3);
            }
        }
        // A plain object without a name goes by its id.
        if (!merge && !given[kName] && given[kId] && given[kId]->is_string()) obj.setName(given[kId]->get<std::string>());
    }

    void readId(GameObject& obj, const Json& v, const Where& w, Scope& s) {
        // In a reference the id ends at the first '/', so an id such as "a/b" could never be
        // looked up: "#a/b" means the child b of a.
        if (!v.is_string() || v.get_ref<const std::string&>().empty() ||
            v.get_ref<const std::string&>().find_first_of("#/") != std::string::npos) {
            fail(w, "expected an id: a non-empty string without '#' or '/', got " + describeJson(v));
            return;
        }
        // On a duplicate try_emplace leaves the first holder in place, which lets the message name
        // where the id was first used. The place is stored through kept(), since the steps behind
        // w are gone once the callers return.
        const auto [it, fresh] = s.ids.try_emplace(v.get<std::string>(), &obj, w.kept());
        if (!fresh) fail(w, "the id " + quoted(it->first) + " is already used at " + it->second.second.place());
    }

    void readLayer(GameObject& obj, const Json& v, const Where& w) {
        int layer = -1;
        if (v.is_string()) {
            // Names are looked up in the build settings of this moment, so those have to be set
            // before a scene that names its layers is loaded.
            layer = layerFromName(v.get<std::string>());
            if (layer < 0) {
                std::vector<std::string> named;
                for (const auto& n : buildSettings().layers)
                    if (!n.empty()) named.push_back(n);
                fail(w, "unknown layer " + describeJson(v) + " (layers of build.json: " + joined(named) + ")");
                return;
            }
        } else if (intOf(v, layer) != Fit::Yes || layer < 0 || layer >= kLayerCount) {
            // Whole numbers outside the range, such as 32, end here together with 2.5 or true.
            fail(w, "expected a layer number 0-31 or a layer name, got " + describeJson(v));
            return;
        }
        obj.setLayer(layer);
    }

    // ---- components and fields -----------------------------------------------------------------

    // In a prefab instance (merge) the k-th entry of a type changes the k-th component of that
    // type the prefab has; beyond those, entries add components.
    void readComponents(GameObject& obj, const Json& list, const Where& w, Scope& s, bool merge) {
        if (!list.is_array()) {
            fail(w, "expected a list of components, got " + describeJson(list));
            return;
        }
        // Counts the entries of each type in this list only, so every call starts again from the
        // first component.
        std::map<const TypeInfo*, int> seen;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            const Where cw = w.at(i);
            const auto typeKey = e.is_object() ? e.find("type") : e.end();
            if (!e.is_object() || typeKey == e.end() || !typeKey->is_string()) {
                fail(cw, "expected a component {\"type\": \"Name\", fields...}, got " + describeJson(e));
                continue;
            }
            const TypeInfo* type = findType(typeKey->get<std::string>());
            // A type that is registered but has no create gets the same message as an unknown one.
            if (!type || !type->create) {
                fail(cw.at("type"), "unknown component type " + describeJson(*typeKey));
                continue;
            }
            Component* c = nullptr;
            if (merge) {
                // k is how many matching components to pass over. For the second entry of a type
                // it is 1: the first match fails the test and lowers k to 0, and the second is
                // taken. The type test comes first in the condition below, so components of other
                // types do not lower k.
                int k = seen[type]++;
                for (const auto& existing : obj.components())
                    if (existing->typeInfo() == type && k-- == 0) {
                        c = existing.get();
                        break;
                    }
            }
            // If the prefab has one component of a type and the list three entries of it, the
            // first entry changes it and the other two arrive here.
            if (!c) c = obj.addComponent(type->name);
            readComponentFields(*c, *type, e, cw, s);
        }
    }

    void readComponentFields(Component& c, const TypeInfo& type, const Json& e, const Where& w, Scope& s) {
        for (const auto& [key, value] : e.items()) {
            if (key == "type") continue;
            const Where fw = w.at(key);
            // Taken before the field lookup, so a field registered under this name could not be
            // set from a file.
            if (key == "enabled") {
                if (!value.is_boolean()) fail(fw, "expected true or false, got " + describeJson(value));
                else c.setEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* f = type.findField(key);
            if (!f) {
                std::vector<std::string> names;
                for (const auto& field : type.fields) names.push_back(field.name);
                fail(fw, type.name + " has no field " + quoted(key) +
                             (names.empty() ? " (it has no fields)" : " (fields: " + joined(names) + ")"));
                continue;
            }
            // The address carries no type. It is f->type that tells readValue what lies behind it,
            // so the two have to describe the same member.
            readValue(*f->type, f->enumNames, f->address(c), value, fw, s);
        }
    }

    void wrongKind(const FieldType& t, const std::vector<std::string>& enumNames, const Json& v, const Where& w) {
        fail(w, "expected " + expectedFor(t, enumNames) + ", got " + describeJson(v));
    }

    // Writes v through an untyped pointer whose real type must be the one t.kind names. A false ok
    // means the value has the wrong kind, and the single message after the switch covers every
    // case. Helpers that return true may have reported a more exact problem themselves.
    void readValue(const FieldType& t, const std::vector<std::string>& enumNames, void* field, const Json& v,
                   const Where& w, Scope& s) {
        bool ok = true;
        switch (t.kind) {
            case FieldKind::Bool:
                // The assignment inside the condition is intended: it keeps the verdict for the
                // test after the switch.
                if ((ok = v.is_boolean())) *static_cast<bool*>(field) = v.get<bool>();
                break;
            case FieldKind::Int: ok = readInt(v, *static_cast<int*>(field), w); break;
            case FieldKind::Float: ok = readFloat(v, *static_cast<float*>(field), w); break;
            case FieldKind::String:
                if ((ok = v.is_string())) *static_cast<std::string*>(field) = v.get<std::string>();
                break;
            case FieldKind::Vec2: ok = readFloats(v, &static_cast<Vec2*>(field)->x, 2, w); break;
            case FieldKind::Vec3: ok = readFloats(v, &static_cast<Vec3*>(field)->x, 3, w); break;
            case FieldKind::Vec4: ok = readFloats(v, &static_cast<Vec4*>(field)->x, 4, w); break;
            case FieldKind::Euler: ok = readFloats(v, &static_cast<EulerAngles*>(field)->degrees.x, 3, w); break;
            case FieldKind::Color: ok = readColor(v, *static_cast<Color*>(field), w); break;
            case FieldKind::Enum: {
                const auto it = v.is_string() ? std::find(enumNames.begin(), enumNames.end(), v.get<std::string>())
                                              : enumNames.end();
                // The position in enumNames is what setEnum receives: with names "Off" and "On",
                // "On" passes 1.
                if ((ok = it != enumNames.end())) t.setEnum(field, int(it - enumNames.begin()));
                break;
            }
            case FieldKind::Curve: ok = readCurve(*static_cast<AnimationCurve*>(field), v, w); break;
            case FieldKind::ObjectRef:
            case FieldKind::TransformRef:
            case FieldKind::ComponentRef:
                // Null is set at once, while "#id" waits, because its object may stand further
                // down in the file. The queue keeps the addresses of t and of the field, so both
                // must stay in place until resolve() runs.
                if (v.is_null()) t.setRef(field, nullptr);
                else if ((ok = isReference(v))) s.refs.push_back({v.get<std::string>(), &t, field, w.kept()});
                break;
            case FieldKind::Prefab: ok = readPrefabField(*static_cast<Prefab*>(field), v, w); break;
            case FieldKind::Clip:
            case FieldKind::Mesh:
            case FieldKind::Material:
            case FieldKind::Sprite: ok = readAssetName(t, field, v, w); break;
            case FieldKind::List:
                if ((ok = v.is_array())) {
                    // Sized before any element is read: a reference inside an element queues that
                    // element's address, and growing the list later could move it.
                    t.resize(field, v.size());
                    // Elements go through the same function, so lists inside lists work, and a
                    // list of enums uses the names of its field.
                    for (size_t i = 0; i < v.size(); ++i) readValue(*t.element, enumNames, t.at(field, i), v[i], w.at(i), s);
                }
                break;
            case FieldKind::Event: ok = readEvent(*static_cast<Event*>(field), v, w, s); break;
        }
        if (!ok) wrongKind(t, enumNames, v, w);
    }

    // False only for a value of the wrong kind; problems inside it are reported where they are.
    bool readCurve(AnimationCurve& curve, const Json& v, const Where& w) {
        if (!v.is_array()) return false;
        // Replaces the earlier keys. A refused keyframe stays at its defaults, so an index in the
        // file and one in curve.keys mean the same keyframe.
        curve.keys.assign(v.size(), Keyframe{});
        const Json* previousTime = nullptr;  // of the last keyframe that was one
        for (size_t i = 0; i < v.size(); ++i) {
            const Json& k = v[i];
            const Where kw = w.at(i);
            if (!k.is_object() || !k.contains("time") || !k.contains("value")) {
                fail(kw, "expected a keyframe {\"time\": t, \"value\": v} (optional inTangent, outTangent, constant), got " +
                             describeJson(k));
                // Without this the next keyframe would be compared with the default time of the
                // bad one and might be reported for nothing.
                previousTime = nullptr;
                continue;
            }
            Keyframe& key = curve.keys[i];
            for (const auto& [name, value] : k.items()) {
                bool ok;
                const Where at = kw.at(name);
                // For "constant", the ", true" after the assignment matters: a stored false would
                // otherwise count as a value of the wrong kind.
                if (name == "time") ok = readFloat(value, key.time, at);
                else if (name == "value") ok = readFloat(value, key.value, at);
                else if (name == "inTangent") ok = readFloat(value, key.inTangent, at);
                else if (name == "outTangent") ok = readFloat(value, key.outTangent, at);
                else if (name == "constant") ok = value.is_boolean() && ((key.constant = value.get<bool>()), true);
                else {
                    fail(at, "unknown key (a keyframe holds time, value, inTangent, outTangent, constant)");
                    continue;
                }
                if (!ok) fail(at, std::string("expected ") + (name == "constant" ? "true or false" : "a number") + ", got " +
                                      describeJson(value));
            }
            const Json& time = k["time"];
            // Equal times pass; only a step back is reported. previousTime is set only after an
            // earlier round of the loop, so i - 1 is a valid index here.
            if (previousTime && key.time < curve.keys[i - 1].time)
                fail(kw.at("time"), "expected keyframes in time order, got " + describeJson(time) + " after " + describeJson(*previousTime));
            previousTime = &time;
        }
        return true;
    }

    bool readPrefabField(Prefab& prefab, const Json& v, const Where& w) {
        // Null and "" both clear the field, which in a prefab instance removes what the prefab had
        // set.
        if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
            prefab = {};
            return true;
        }
        std::string name;
        if (!v.is_string()) return false;
        // True because assetPath has already reported the problem; false would add a second
        // message.
        if (!assetPath(v, w, name)) return true;
        // Nothing is counted by grow() here, since the field points at the template and no copy
        // enters the scene. When the template failed, the field keeps its value.
        if (const Template* t = prefabTemplate(name, &w)) prefab = {name, {t->scene, t->root}};
        return true;
    }

    bool readAssetName(const FieldType& t, void* field, const Json& v, const Where& w) {
        if (!v.is_string()) return false;
        std::string name = v.get<std::string>();
        const AssetKind kind = assetKindOf(t.kind);
        // An empty name passes without a lookup, and so does every name of a kind for which
        // hasAssetNames() is false.
        if (!name.empty() && hasAssetNames(kind) && !isAssetName(kind, name)) {
            fail(w, "unknown " + t.name + " " + describeJson(v) + " (known: " + joined(assetNames(kind)) + ")");
            return true;
        }
        switch (kind) {
            case AssetKind::Clip: setAssetName<AssetKind::Clip>(field, std::move(name)); break;
            case AssetKind::Mesh: setAssetName<AssetKind::Mesh>(field, std::move(name)); break;
            case AssetKind::Material: setAssetName<AssetKind::Material>(field, std::move(name)); break;
            case AssetKind::Sprite: setAssetName<AssetKind::Sprite>(field, std::move(name)); break;
        }
        return true;
    }

    // [{"target": "#id", "component": "Type", "method": "Name", "arg": value}, ...]
    bool readEvent(Event& event, const Json& v, const Where& w, Scope& s) {
        if (!v.is_array()) return false;
        // Replaces the earlier calls and fixes the size up front, because queued references point
        // at the target and arg inside these elements.
        event.calls.assign(v.size(), EventCall{});
        for (size_t i = 0; i < v.size(); ++i) readEventCall(event.calls[i], v[i], w.at(i), s);
        return true;
    }

    // A bad component or method ends the call, because the later checks depend on them. A bad
    // target does not, so a wrong argument is reported in the same load.
    void readEventCall(EventCall& call, const Json& v, const Where& w, Scope& s) {
        static const std::vector<std::string> kKeys = {"target", "component", "method", "arg"};
        if (!v.is_object()) {
            fail(w, "expected a call {\"target\": \"#id\", \"component\": \"Type\", \"method\": \"Name\"}, got " + describeJson(v));
            return;
        }
        for (const auto& [key, value] : v.items())
            if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
                fail(w.at(key), "unknown key (a call holds " + joined(kKeys) + ")");
        const auto component = v.find("component"), method = v.find("method"), target = v.find("target");
        if (component == v.end() || !component->is_string()) {
            fail(w.at("component"), "expected the component type's name, got " + (component == v.end() ? "nothing" : describeJson(*component)));
            return;
        }
        const TypeInfo* type = findType(component->get<std::string>());
        // Unlike in readComponents, a type without create is accepted: only its operations matter
        // here.
        if (!type) {
            fail(w.at("component"), "unknown component type " + describeJson(*component));
            return;
        }
        if (method == v.end() || !method->is_string()) {
            fail(w.at("method"), "expected an operation name, got " + (method == v.end() ? "nothing" : describeJson(*method)));
            return;
        }
        ArgKind arg;
        // Methods are searched before sequences, so a method wins over a sequence of the same
        // name. A sequence takes no argument, hence ArgKind::None.
        if (const MethodInfo* m = type->findMethod(method->get<std::string>())) {
            arg = m->arg;
        } else if (type->findSequence(method->get<std::string>())) {
            arg = ArgKind::None;
        } else {
            std::vector<std::string> names;
            for (const auto& m : type->methods) names.push_back(m.name);
            for (const auto& [name, fn] : type->sequences) names.push_back(name);
            fail(w.at("method"), type->name + " has no operation " + describeJson(*method) +
                                     (names.empty() ? " (it has none)" : " (operations: " + joined(names) + ")"));
            return;
        }
        // Both names are set before readEventArg runs, because its messages use them.
        call.component = type->name;
        call.method = method->get<std::string>();
        if (target == v.end() || !isReference(*target)) {
            fail(w.at("target"), "expected the target object \"#id\", got " + (target == v.end() ? "nothing" : describeJson(*target)));
        } else {
            // The target is a plain Ref and no registered field, so its field type is asked for by
            // C++ type, and resolve() then sets it like any other reference. Passing type makes
            // resolve() check that the object has the component.
            s.refs.push_back({target->get<std::string>(), fieldTypeOf<Ref<GameObject>>(), &call.target, w.at("target").kept(), type});
        }
        readEventArg(call, arg, v, w, s);
    }

    void readEventArg(EventCall& call, ArgKind kind, const Json& v, const Where& w, Scope& s) {
        const auto it = v.find("arg");
        // An explicit null counts as no argument: fine for an operation without one, a null object
        // for an Object argument, and reported as "nothing" for the other kinds.
        const bool absent = it == v.end() || it->is_null();
        const Where aw = w.at("arg");
        int i = 0;
        float f = 0;
        switch (kind) {
            case ArgKind::None:
                if (!absent) fail(aw, call.component + "." + call.method + " takes no argument, got " + describeJson(*it));
                return;
            case ArgKind::Bool:
                if (!absent && it->is_boolean()) call.arg = it->get<bool>();
                else fail(aw, call.method + " takes true or false, got " + (absent ? "nothing" : describeJson(*it)));
                return;
            case ArgKind::Int: {
                // The absent case is decided first, since there may be no value behind the
                // iterator for intOf to read.
                const Fit fit = absent ? Fit::WrongKind : intOf(*it, i);
                if (fit == Fit::Yes) call.arg = i;
                else fail(aw, call.method + " takes " + (fit == Fit::OutOfRange ? std::string(kIntRange) : "a whole number") +
                                  ", got " + (absent ? "nothing" : describeJson(*it)));
                return;
            }
            case ArgKind::Float: {
                const Fit fit = absent ? Fit::WrongKind : floatOf(*it, f);
                if (fit == Fit::Yes) call.arg = f;
                else fail(aw, call.method + " takes " + (fit == Fit::OutOfRange ? std::string(kFloatRange) : "a number") +
                                  ", got " + (absent ? "nothing" : describeJson(*it)));
                return;
            }
            case ArgKind::String:
                if (!absent && it->is_string()) call.arg = it->get<std::string>();
                else fail(aw, call.method + " takes a string, got " + (absent ? "nothing" : describeJson(*it)));
                return;
            case ArgKind::Object:
                // Puts the Ref into call.arg before its address is taken below; std::get would
                // throw if another type were held. From then on call.arg must not be assigned
                // again until resolve() has run.
                call.arg = Ref<GameObject>();
                if (absent) return;  // a null object
                if (!isReference(*it)) fail(aw, call.method + " takes an object \"#id\" or null, got " + describeJson(*it));
                else s.refs.push_back({it->get<std::string>(), fieldTypeOf<Ref<GameObject>>(),
                                       &std::get<Ref<GameObject>>(call.arg), aw.kept()});
                return;
        }
    }

    // ---- references ----------------------------------------------------------------------------

    // "#id" names an object of this file; "/Child/Path" goes down its children (into a prefab
    // instance, say); for a component reference a last part that is a component type picks that
    // component, otherwise the first component the field accepts.
    void resolve(Scope& s) {
        for (PendingRef& p : s.refs) {
            // Take "#door/Hinge/Light" in a component field: the id is "door" and rest is
            // "Hinge/Light". If Light is a component type, wanted becomes Light and rest becomes
            // "Hinge"; otherwise the whole rest is a child path.
            const std::string body = p.text.substr(1);
            const size_t slash = body.find('/');
            const std::string id = body.substr(0, slash);
            std::string rest = slash == std::string::npos ? "" : body.substr(slash + 1);
            const auto it = s.ids.find(id);
            // Nothing is reported in these two cases: either the broken instance has already been,
            // or the id may belong to an include that was not chosen.
            if (it == s.ids.end() && (s.brokenIds.contains(id) || s.leftOut)) continue;
            if (it == s.ids.end()) {
                fail(p.where, "dangling " + reference(p) + ": no object has the id '" + printable(id, 60) + "'");
                continue;
            }
            const TypeInfo* wanted = nullptr;
            // In object and transform fields the last part is always a child's name, even when a
            // type is called the same.
            if (p.type->kind == FieldKind::ComponentRef && !rest.empty()) {
                const size_t last = rest.rfind('/');
                const std::string tail = last == std::string::npos ? rest : rest.substr(last + 1);
                // A type name wins over a child of that name. With "#door/Light" rest ends up
                // empty, and the component is searched on the object itself.
                if ((wanted = findType(tail))) rest = last == std::string::npos ? "" : rest.substr(0, last);
            }
            GameObject* obj = it->second.first;
            if (!rest.empty()) {
                Transform* child = obj->transform().find(rest);
                if (!child) {
                    fail(p.where, reference(p) + ": " + quoted(obj->name()) + " has no child " + quoted(rest));
                    continue;
                }
                obj = &child->gameObject();
            }
            // Checked on the object at the end of the path, which need not be the one that holds
            // the id.
            if (p.needs && !obj->getComponent(p.needs->name)) {
                fail(p.where, "event target \"" + printable(p.text, 80) + "\" has no " + p.needs->name);
                continue;
            }
            Object* target = obj;
            if (p.type->kind == FieldKind::TransformRef) target = &obj->transform();
            // componentFor returns null only after reporting why, so the test below leaves a null
            // target without a second message.
            if (p.type->kind == FieldKind::ComponentRef) target = componentFor(p, *obj, wanted);
            if (target && !p.type->setRef(p.field, target)) fail(p.where, reference(p) + " is not what this field takes");
        }
        s.refs.clear();
    }

    // With a type named in the reference, only the component getComponent finds by that name is
    // tried, and it must also suit the field. Naming the type is how a file reaches a component
    // that is not the first one the field would accept.
    Component* componentFor(const PendingRef& p, const GameObject& obj, const TypeInfo* wanted) {
        const std::string fieldType = internal::describeComponentType(*p.type->target);
        if (wanted) {
            Component* c = obj.getComponent(wanted->name);
            if (!c) fail(p.where, reference(p) + ": " + quoted(obj.name()) + " has no " + wanted->name);
            else if (!p.type->accepts(c)) fail(p.where, reference(p) + " is a " + wanted->name + "; this field takes a " + fieldType);
            else return c;
            return nullptr;
        }
        for (const auto& c : obj.components())
            if (p.type->accepts(c.get())) return c.get();
        fail(p.where, reference(p) + ": " + quoted(obj.name()) + " has no " + fieldType);
        return nullptr;
    }

    static std::string reference(const PendingRef& p) { return "reference \"" + printable(p.text, 80) + "\""; }
    // Names come from the files, so they are escaped and cut to keep a message on one line.
    static std::string quoted(std::string_view name) { return "'" + printable(name, 60) + "'"; }

    // ---- prefabs -------------------------------------------------------------------------------

    // The template of a prefab file (a path inside the assets folder), read on first use.
    // `from` is the place that names it (none for a prefab checked on its own).
    const Template* prefabTemplate(const std::string& name, const Where* from) {
        if (const auto it = templates.find(name); it != templates.end()) {
            if (it->second.root) return &it->second;
            // Its problems were reported when it was read; a later load that uses it fails too.
            if (!failedSince(loadStart)) problems.push_back(it->second.error);
            return nullptr;
        }
        // A prefab enters the map only after it is read, so one that contains itself misses the
        // lookup above and is caught here through the chain. This return stores nothing under the
        // name.
        if (from && (cycle(name, *from, "prefab") || tooDeep(*from))) return nullptr;
        // Any problem added from here on makes this template fail, including one from a prefab
        // nested in it.
        const size_t start = problems.size();
        Json doc;
        Template t;
        size_t bytes = 0;
        if (readJson(name, from, doc, bytes)) {
            t.scene = std::make_shared<Scene>(false);
            // A prefab has its own scope, so its ids can repeat those of other prefabs or of the
            // scene that places it, and its references cannot point outside.
            Scope scope{*t.scene, {}, {}, {}};
            scope.bytes = bytes;
            const Where root{fileName(name)};
            reading.push_back(name);
            // An include is refused at the top because it could bring in several roots. A top
            // level with "prefab" is allowed and builds this prefab from another one.
            if (!doc.is_object() || doc.contains("include"))
                fail(root, "expected one object {\"name\": ...} (a prefab file holds one object), got " + describeJson(doc));
            else readEntry(doc, root, nullptr, scope);
            // References are settled inside the template before anything copies it.
            resolve(scope);
            reading.pop_back();
            if (!failedSince(start) && !t.scene->roots().empty()) t.root = &t.scene->roots().front()->gameObject();
            // Nested prefabs are already counted in full: a root with two copies of a 5-object
            // prefab gives 1 + 2 * 5 = 11, which each instance then adds to its scope.
            t.objects = scope.objects;
            t.bytes = scope.bytes;
        }
        // A failed template gives up its half-built scene and keeps just its first problem, to be
        // repeated when a later load asks for it.
        if (failedSince(start)) t = {nullptr, nullptr, problems[start]};
        // Map elements stay where they are when others are added, so the returned pointer remains
        // good while more prefabs are read.
        Template& stored = templates[name] = std::move(t);
        return stored.root ? &stored : nullptr;
    }

    // ---- a whole load --------------------------------------------------------------------------

    // A scene file shown as `name`, or `text` standing for it.
    std::string load(Scene& target, const std::string& name, const std::string* text) {
        // Marks where this load's problems begin. prefabTemplate also reads it, to decide whether
        // a remembered failure has to be reported again.
        loadStart = problems.size();
        Json doc;
        const std::string* file = fileName(name);
        size_t bytes = text ? text->size() : 0;
        // A given text replaces only the top file; the includes and prefabs it names are still
        // read from the assets folder.
        if (text ? parse(*text, file, doc) : readJson(name, nullptr, doc, bytes)) {
            Scene staging(false);
            Scope scope{staging, {}, {}, {}};
            scope.bytes = bytes;
            // The top file opens the chain, so an include that leads back to it is found as a
            // cycle.
            reading = {name};
            readSceneDocument(doc, Where{file}, nullptr, scope);
            // Has to run before the test below, because a dangling reference is a problem that
            // must stop the adoption.
            resolve(scope);
            reading.clear();
            if (!failedSince(loadStart)) {
                // The objects move over first, with their references already set, and only then
                // does the lifecycle run. A target that is not live gets the objects alone.
                target.adoptAll(staging);
                if (target.live()) target.runLifecycle();
            }
        }
        // Indexing by loadStart skips the problems of earlier loads, which are still in the list.
        return failedSince(loadStart) ? problems[loadStart] : std::string();
    }
};

SceneLoader::SceneLoader(fs::path assetsDir, IncludeChoosers choosers) : impl_(std::make_unique<Impl>()) {
    // Absolute, so that every path the loader forms and shows means one file.
    impl_->assetsDir = fs::absolute(assetsDir).lexically_normal();
    impl_->choosers = std::move(choosers);
}

// Defined here because destroying impl_ needs the complete Impl, which exists only in this source.
SceneLoader::~SceneLoader() = default;

std::string SceneLoader::loadFile(Scene& target, const std::string& file) {
    // Only the display name is passed on; readJson joins it with the assets folder again to open
    // the file.
    return impl_->load(target, displayPath(impl_->assetsDir, impl_->assetsDir / file), nullptr);
}

std::string SceneLoader::loadText(Scene& target, std::string_view json, const std::string& name) {
    // load() takes a pointer to a std::string, where null means reading the file, so the view is
    // copied for the length of the call.
    const std::string text(json);
    return impl_->load(target, name, &text);
}

// Shares the templates with scene loads: a prefab this loader has already read is not read again,
// and out refers to the same template.
std::string SceneLoader::loadPrefab(const std::string& file, Prefab& out) {
    Impl& d = *impl_;
    // Without this, a prefab that failed in an earlier load would add no new problem, and the
    // message returned below would be the first one of that earlier load.
    d.loadStart = d.problems.size();
    const std::string name = displayPath(d.assetsDir, d.assetsDir / file);
    const Template* t = d.prefabTemplate(name, nullptr);
    if (!t) return d.problems[d.loadStart];
    out = {name, {t->scene, t->root}};
    return "";
}

// Covers all loads of this loader so far, in the order the problems were found.
const std::vector<std::string>& SceneLoader::problems() const { return impl_->problems; }

// Also holds the names given to loadText and the files that could not be read.
const std::set<std::string>& SceneLoader::filesRead() const { return impl_->files; }

// Registers one load function for each scene listed in the build settings at this moment, so the
// settings must be set before. The functions run later and therefore capture their values by copy.
void addSceneFiles(SceneManager& scenes, const fs::path& assetsDir, SceneLoadReport report, IncludeChoosers choosers) {
    for (const std::string& name : buildSettings().scenes)
        scenes.add(name, [assetsDir, name, report, choosers](Scene& staging) {
            // A new loader for each load starts without templates, so a prefab file changed since
            // the last load is read again.
            SceneLoader loader(assetsDir, choosers);
            std::string error = loader.loadFile(staging, "scenes/" + name + ".json");
            // Called after a failure too, with the error text; after a success the text is empty.
            if (report) report(loader.filesRead(), error);
            return error;
        });
}

}  // namespace platform
