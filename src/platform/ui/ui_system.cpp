#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/scrollbar.hpp"
#include "platform/ui/sprites.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_painter.hpp"

namespace platform {

SKYRAMP_MODULE(UiSystem)

UiSystem& ui() { return *engine().module<UiSystem>(); }

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    // Painted when the overlay is read (the renderer, a screenshot, a test), from the scene as it
    // is then: the objects of the last layout may be gone by the end of the frame.
    if (Overlay* overlay = engine_.module<Overlay>()) overlay->setFiller([this] {
        layout();
        paint();
    });
}

UiSystem::~UiSystem() {
    if (Overlay* overlay = engine_.module<Overlay>()) overlay->setFiller(nullptr);
}

namespace {

const UiRect kNoClip{{-1e30f, -1e30f}, {1e30f, 1e30f}};

UiMatrix translation(Vec2 p) {
    UiMatrix m(1.0f);
    m[2] = Vec3(p, 1);
    return m;
}

UiMatrix rotationScale(float radians, Vec2 scale) {
    const float c = std::cos(radians), s = std::sin(radians);
    UiMatrix m(1.0f);
    m[0] = Vec3(c * scale.x, s * scale.x, 0);
    m[1] = Vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

UiRect screenBounds(const UiRect& local, const UiMatrix& m) {
    UiRect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 c : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 s(m * Vec3(c, 1));
        r.min = glm::min(r.min, s);
        r.max = glm::max(r.max, s);
    }
    return r;
}

// The first enabled component of a type (without the list getComponents would make: the layout
// asks this for every node, every frame).
template <class T>
T* enabledComponent(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* t = componentAs<T>(c.get()); t && t->enabled() && !t->destroying()) return t;
    return nullptr;
}

template <class T, class F>
void forEachEnabled(const GameObject& object, F&& f) {
    for (const auto& c : object.components())
        if (auto* t = componentAs<T>(c.get()); t && t->enabled() && !t->destroying()) f(*t);
}

Vec2 screenCentre(const UiRect& local, const UiMatrix& m) { return Vec2(m * Vec3(local.center(), 1)); }

Selectable* defaultOf(const std::vector<Selectable*>& candidates) {
    const auto it = std::find_if(candidates.begin(), candidates.end(), [](const Selectable* s) { return s->defaultFocus; });
    return it == candidates.end() ? nullptr : *it;
}

// What a node's components say about its layout, found in one pass (the layout asks for every
// node, every frame).
struct NodeParts {
    RectTransform* rect = nullptr;
    Selectable* selectable = nullptr;
    Scrollbar* scrollbar = nullptr;
    ScrollRect* scroll = nullptr;
    bool mask = false;
    float alpha = 1;
    bool blocks = true;
};

NodeParts partsOf(const GameObject& object) {
    NodeParts p;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->destroying() || componentAs<Graphic>(c)) continue;  // graphics are drawn, not laid out
        if (auto* r = componentAs<RectTransform>(c)) {
            if (!p.rect) p.rect = r;
        } else if (!c->enabled()) {
            continue;
        } else if (auto* g = componentAs<CanvasGroup>(c)) {
            p.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            p.blocks = p.blocks && g->blocksRaycasts;
        } else if (auto* s = componentAs<Selectable>(c)) {
            if (!p.selectable) p.selectable = s;
            if (auto* bar = componentAs<Scrollbar>(s); bar && !p.scrollbar) p.scrollbar = bar;
        } else if (auto* scroll = componentAs<ScrollRect>(c)) {
            if (!p.scroll) p.scroll = scroll;
        } else if (componentAs<RectMask>(c)) {
            p.mask = true;
        }
    }
    return p;
}

// Where an object stands in a depth-first walk of the scene: the sibling indices from its root
// down, compared as words are.
std::vector<int> treePlace(const Transform& t) {
    std::vector<int> place;
    for (const Transform* at = &t; at; at = at->parent()) place.push_back(at->siblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

// The canvases that lay out a screen of their own, in the scene's depth-first order: the first
// canvas on each path down from a root (one inside another belongs to that one's layout), on an
// active object. The scene keeps its canvases by type, so this costs what the canvases are.
std::vector<Canvas*> topCanvases(const Scene& scene) {
    std::vector<Canvas*> top;
    for (Canvas* canvas : scene.findObjectsOfType<Canvas>()) {
        if (!canvas->enabled()) continue;
        bool inner = false;
        for (const Transform* t = canvas->transform().parent(); t && !inner; t = t->parent())
            inner = t->gameObject().getComponent<Canvas>() != nullptr;
        if (!inner) top.push_back(canvas);
    }
    if (top.size() > 1) {
        std::vector<std::pair<std::vector<int>, Canvas*>> placed;
        for (Canvas* c : top) placed.emplace_back(treePlace(c->transform()), c);
        std::sort(placed.begin(), placed.end());
        for (size_t i = 0; i < top.size(); ++i) top[i] = placed[i].second;
    }
    return top;
}

}  // namespace

// ---- layout ------------------------------------------------------------------------------------

void UiSystem::layout() {
    nodes_.clear();
    std::vector<Canvas*> roots = topCanvases(engine_.scene());
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const ScreenSize screen = screenSize();
    for (Canvas* canvas : roots) {
        // The canvas's rectangle is the screen, centred on its pivot, in reference units.
        const float s = canvas->scaleFactor();
        const Vec2 size = canvas->size();
        UiMatrix m(1.0f);
        m[0] = Vec3(s, 0, 0);
        m[1] = Vec3(0, -s, 0);
        m[2] = Vec3(float(screen.width) * 0.5f, float(screen.height) * 0.5f, 1);
        const UiRect rect{-size * 0.5f, size * 0.5f};
        if (auto* rt = canvas->gameObject().getComponent<RectTransform>()) {
            rt->local_ = rect;
            rt->toScreen_ = m;
        }
        // A CanvasGroup on the canvas itself fades or blocks the whole screen's UI.
        const NodeParts parts = partsOf(canvas->gameObject());
        nodes_.push_back({&canvas->gameObject(), rect, m, kNoClip, parts.alpha, {1, 1, 1, 1}, parts.blocks});
        for (Transform* child : canvas->transform().children())
            visit(child->gameObject(), rect, m, parts.alpha, {1, 1, 1, 1}, kNoClip, parts.blocks);
    }
}

void UiSystem::visit(GameObject& object, const UiRect& parentRect, const UiMatrix& parentMatrix, float alpha, Color tint,
                     const UiRect& parentClip, bool blocks) {
    if (!object.activeSelf()) return;
    const NodeParts parts = partsOf(object);
    const Transform& t = object.transform();
    const Vec3 position = t.localPosition();
    const Vec3 x = t.localRotation() * Vec3(1, 0, 0);
    const float angle = std::atan2(x.y, x.x);
    const Vec2 scale(t.localScale());

    UiRect local = parentRect;
    Vec2 pivotAt(position);
    RectTransform* rt = parts.rect;
    if (rt) {
        const Vec2 parentSize = parentRect.size();
        const Vec2 size = (rt->anchorMax - rt->anchorMin) * parentSize + rt->sizeDelta;
        pivotAt = parentRect.min + glm::mix(rt->anchorMin, rt->anchorMax, rt->pivot) * parentSize + Vec2(position);
        local = {-rt->pivot * size, (Vec2(1) - rt->pivot) * size};
    }
    UiMatrix m = parentMatrix * translation(pivotAt) * rotationScale(angle, scale);
    if (rt) {
        rt->local_ = local;
        rt->toScreen_ = m;
    }

    alpha *= parts.alpha;
    blocks = blocks && parts.blocks;
    if (parts.selectable) {
        tint = multiply(tint, parts.selectable->tint());
        m = m * rotationScale(0, Vec2(parts.selectable->lookScale()));
    }
    UiRect clip = parentClip;
    if (parts.mask) {
        const UiRect r = screenBounds(local, m);
        clip = {glm::max(clip.min, r.min), glm::min(clip.max, r.max)};
    }
    // Widgets that place children from their own state do it before the children are laid out.
    if (parts.scrollbar) parts.scrollbar->placeHandle();
    if (parts.scroll) parts.scroll->placeContent();

    nodes_.push_back({&object, local, m, clip, alpha, tint, blocks});
    for (Transform* child : t.children()) visit(child->gameObject(), local, m, alpha, tint, clip, blocks);
}

const UiSystem::Node* UiSystem::nodeOf(const GameObject& object) const {
    for (const Node& n : nodes_)
        if (n.object == &object) return &n;
    return nullptr;
}

// ---- input -------------------------------------------------------------------------------------

void UiSystem::beginFrame() {
    Input* in = engine_.module<Input>();
    if (!in) return;
    // Copied: a click may load a scene or inject input while we walk.
    const std::vector<Touch> touches = in->touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                pointerDown(t.fingerId, t.position);
                // In the frame it began, so the swipe recogniser never takes it for a swipe.
                if (pointerOnUi(t.fingerId)) in->claimTouch(t.fingerId);
                break;
            case TouchPhase::Moved: pointerMove(t.fingerId, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: pointerUp(t.fingerId, t.position); break;
        }
    }
    if (!in->text().empty()) textInput(in->text());
    if (in->keyDown(Key::Backspace)) backspace();
    if (in->menuMoveDown(MenuMove::Up)) navigate(Direction::Up);
    if (in->menuMoveDown(MenuMove::Down)) navigate(Direction::Down);
    if (in->menuMoveDown(MenuMove::Left)) navigate(Direction::Left);
    if (in->menuMoveDown(MenuMove::Right)) navigate(Direction::Right);
    if (in->keyDown(Key::Enter) || in->controllerButtonDown(ControllerButton::A)) submit();
    if (in->backKeyDown() && back()) in->useBackKey();
}

bool UiSystem::back() {
    if (InputField* field = editing_.get()) {
        field->endEdit();
        return true;
    }
    const std::vector<Selectable*> candidates = reachableSelectables();
    // The top-most way out, in draw order: the dialog in front.
    const auto it = std::find_if(candidates.rbegin(), candidates.rend(), [](const Selectable* s) { return s->backKey; });
    if (it == candidates.rend()) return false;
    (*it)->click();
    return true;
}

// ---- drawing -----------------------------------------------------------------------------------

void UiSystem::afterLateUpdate() {
    // Everything else that reads the layout lays out first, so a frame without a picture (a
    // headless run) spends nothing on it, and one with a picture lays out once, when it paints.
    const Scene& scene = engine_.scene();
    if (scene.findObjectOfType<ScrollRect>() || scene.findObjectOfType<Scrollbar>()) layout();
    if (Overlay* overlay = engine_.module<Overlay>()) overlay->invalidate();
}

void UiSystem::paint() {
    Overlay* overlay = engine_.module<Overlay>();
    if (!overlay) return;
    if (spriteTexture_ == 0) {
        const SpriteAtlas& atlas = SpriteAtlas::builtin();
        spriteTexture_ = overlay->addTexture(atlas.size(), atlas.size(), atlas.rgba());
    }
    overlay->clear();
    UiPainter painter(*overlay, glyphs_, layouts_, spriteTexture_);
    paintNodes(painter);
    if (!painter.glyphsFitted()) {
        // The glyph atlas filled up (many sizes in use): start it afresh with this frame's text.
        glyphs_.clear();
        overlay->clear();
        UiPainter again(*overlay, glyphs_, layouts_, spriteTexture_);
        paintNodes(again);
    }
    glyphs_.upload(*overlay);
    layouts_.sweep();
}

void UiSystem::paintNodes(UiPainter& painter) {
    const Selectable* ring = showFocus_ ? focused_.get() : nullptr;
    for (const Node& n : nodes_) {
        if (n.alpha <= 0) continue;
        forEachEnabled<Graphic>(*n.object, [&](const Graphic& g) {
            PaintState state{n.toScreen, n.clip, multiply(g.color, n.tint)};
            state.color.a *= n.alpha;
            if (const auto* image = componentAs<Image>(&g)) painter.image(*image, n.local, state);
            else if (const auto* text = componentAs<Text>(&g)) painter.text(*text, n.local, state);
        });
        if (ring && &ring->gameObject() == n.object) {
            constexpr float kOut = 10;
            const UiRect around{n.local.min - kOut, n.local.max + kOut};
            painter.sprite("rounded_outline", around, {n.toScreen, n.clip, {1.0f, 0.86f, 0.25f, n.alpha}});
        }
    }
}

// ---- presses -----------------------------------------------------------------------------------

UiSystem::Hit UiSystem::hit(Vec2 position) {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const Node& n = *it;
        if (!n.blocksRaycasts || n.alpha <= 0.001f || !n.clip.contains(position)) continue;
        bool catches = false;
        forEachEnabled<Graphic>(*n.object, [&](const Graphic& g) { catches = catches || g.raycastTarget; });
        if (!catches || glm::determinant(n.toScreen) == 0) continue;
        if (!n.local.contains(Vec2(glm::inverse(n.toScreen) * Vec3(position, 1)))) continue;
        Hit h{n.object};
        // The press belongs to the nearest widget above the graphic that was hit.
        for (Transform* t = &n.object->transform(); t; t = t->parent()) {
            GameObject& o = t->gameObject();
            if (!h.selectable && !h.scroll) h.selectable = enabledComponent<Selectable>(o);
            if (!h.scroll && !componentAs<Scrollbar>(h.selectable)) h.scroll = enabledComponent<ScrollRect>(o);
            if (o.getComponent<Canvas>()) break;
        }
        return h;
    }
    return {};
}

GameObject* UiSystem::hitTest(Vec2 position) {
    layout();
    return hit(position).object;
}

bool UiSystem::pointerOnUi(int pointer) const {
    auto it = presses_.find(pointer);
    return it != presses_.end() && it->second.onUi;
}

void UiSystem::pointerDown(int pointer, Vec2 position) {
    layout();
    const Hit h = hit(position);
    showFocus_ = false;
    if (InputField* field = editing_.get(); field && h.selectable != field) field->endEdit();
    Press p;
    p.start = p.last = position;
    p.onUi = h.object != nullptr;
    p.scroll.reset(h.scroll);
    if (h.selectable && h.selectable->isInteractable()) {
        p.selectable.reset(h.selectable);
        h.selectable->pointerDown();
        if (auto* bar = componentAs<Scrollbar>(h.selectable)) bar->dragTo(position);
    }
    if (Press* old = presses_.count(pointer) ? &presses_[pointer] : nullptr; old && old->selectable)
        old->selectable->pointerUp();
    presses_[pointer] = std::move(p);
}

void UiSystem::pointerMove(int pointer, Vec2 position) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press& p = it->second;
    const Vec2 delta = position - p.last;
    p.last = position;
    layout();
    if (auto* bar = componentAs<Scrollbar>(p.selectable.get())) {
        bar->dragTo(position);
        return;
    }
    ScrollRect* scroll = p.scroll.get();
    if (!scroll) return;
    if (!p.dragging && glm::length(position - p.start) >= kDragThreshold) {
        // The press turns into a drag of the scroll area: the button under it lets go.
        p.dragging = true;
        p.clickable = false;
        if (Selectable* s = p.selectable.get()) s->pointerUp();
        p.selectable.reset();
        scroll->beginDrag();
        scroll->dragBy(position - p.start);
        return;
    }
    if (p.dragging) scroll->dragBy(delta);
}

void UiSystem::pointerUp(int pointer, Vec2 position) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press p = std::move(it->second);
    presses_.erase(it);
    if (ScrollRect* scroll = p.scroll.get(); scroll && p.dragging) scroll->endDrag();
    Selectable* s = p.selectable.get();
    if (!s) return;
    s->pointerUp();
    layout();
    // A click needs the release over the same widget it began on.
    if (p.clickable && hit(position).selectable == s && s->isInteractable()) s->click();
}

// ---- focus -------------------------------------------------------------------------------------

std::vector<Selectable*> UiSystem::reachableSelectables() {
    layout();
    std::vector<Selectable*> out;
    for (const Node& n : nodes_) {
        Selectable* s = enabledComponent<Selectable>(*n.object);
        if (!s || !s->navigable || !s->isInteractable() || componentAs<Scrollbar>(s)) continue;
        // Reachable means a press on its centre would land on it (nothing covers it).
        if (hit(screenCentre(n.local, n.toScreen)).selectable == s) out.push_back(s);
    }
    return out;
}

void UiSystem::setFocus(Selectable* next) {
    Selectable* current = focused_.get();
    if (current == next) return;
    if (current) current->focusChanged(false);
    focused_.reset(next);
    if (next) next->focusChanged(true);
}

bool UiSystem::navigate(Direction direction) {
    const std::vector<Selectable*> candidates = reachableSelectables();
    showFocus_ = true;
    if (candidates.empty()) {
        setFocus(nullptr);
        return false;
    }
    const auto centreOf = [&](const Selectable* s) {
        const Node* n = nodeOf(s->gameObject());
        return screenCentre(n->local, n->toScreen);
    };
    Selectable* current = focused_.get();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        setFocus(firstFocus(candidates));
        return true;
    }
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    if (sideways && current->navigation == Selectable::Navigation::Vertical) return false;
    static const Vec2 kWays[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Vec2 way = kWays[int(direction)];
    const Vec2 from = centreOf(current);
    Selectable* best = nullptr;
    float bestCost = 0;
    for (Selectable* s : candidates) {
        if (s == current) continue;
        const Vec2 v = centreOf(s) - from;
        const float along = glm::dot(way, v);
        if (along <= 0) continue;
        // Straight ahead beats off to the side: sideways distance counts double.
        const float cost = along + 2 * std::abs(glm::dot(Vec2(-way.y, way.x), v));
        if (!best || cost < bestCost) bestCost = cost, best = s;
    }
    if (best) setFocus(best);
    return best != nullptr;
}

bool UiSystem::submit() {
    showFocus_ = true;
    if (InputField* field = editing_.get()) {
        field->endEdit();
        return true;
    }
    const std::vector<Selectable*> candidates = reachableSelectables();
    Selectable* current = focused_.get();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        current = defaultOf(candidates);
        if (!current) return false;
        setFocus(current);
    }
    current->click();
    return true;
}

Selectable* UiSystem::firstFocus(const std::vector<Selectable*>& candidates) const {
    if (Selectable* d = defaultOf(candidates)) return d;
    const auto centreOf = [&](const Selectable* s) {
        const Node* n = nodeOf(s->gameObject());
        return screenCentre(n->local, n->toScreen);
    };
    return *std::min_element(candidates.begin(), candidates.end(), [&](auto* a, auto* b) {
        const Vec2 ca = centreOf(a), cb = centreOf(b);
        return std::abs(ca.y - cb.y) > 1 ? ca.y < cb.y : ca.x < cb.x;
    });
}

// ---- text --------------------------------------------------------------------------------------

void UiSystem::textInput(std::string_view utf8) {
    if (InputField* field = editing_.get()) field->insertText(utf8);
}

void UiSystem::backspace() {
    if (InputField* field = editing_.get()) field->deleteBackward();
}

void UiSystem::beginTextInput(InputField& field) {
    if (InputField* other = editing_.get(); other && other != &field) other->endEdit();
    editing_.reset(&field);
}

void UiSystem::endTextInput(InputField& field) {
    if (editing_.get() == &field) editing_.reset();
}

// ---- scripted presses --------------------------------------------------------------------------

std::string UiSystem::press(std::string_view path) {
    const std::string name(path);
    GameObject* object = engine_.scene().findPath(path);
    if (!object) return "no object at '" + name + "'";
    if (!object->activeInHierarchy()) return "'" + name + "' is hidden (inactive)";
    Selectable* s = enabledComponent<Selectable>(*object);
    if (!s) return "'" + name + "' has no enabled button";
    if (!s->isInteractable()) return "'" + name + "' is not interactable";
    layout();
    const Node* n = nodeOf(*object);
    if (!n) return "'" + name + "' is not under a canvas";
    if (n->alpha <= 0.001f) return "'" + name + "' is hidden (faded out)";
    // A tap lands on whatever is on top: a panel or a full-screen ad over the button takes it.
    if (const Hit top = hit(screenCentre(n->local, n->toScreen)); top.object && top.selectable != s)
        return "'" + name + "' is covered by '" + top.object->name() + "'";
    s->pointerDown();
    s->pointerUp();
    s->click();
    return "";
}

void UiSystem::sceneUnloading() {
    // A widget that survives the load (a kept canvas) must not stay held down.
    for (auto& [pointer, press] : presses_)
        if (Selectable* s = press.selectable.get()) s->pointerUp();
    presses_.clear();
    setFocus(nullptr);
    editing_.reset();
}

}  // namespace platform
