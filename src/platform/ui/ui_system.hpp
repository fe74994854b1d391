#pragma once
// The UI subsystem: lays out every canvas, fills the overlay after lateUpdate, and routes
// pointer presses, keyboard/gamepad focus and typed text to the widgets.
//
// Presses go to the top-most widget under the pointer that catches presses (an Image by
// default; a label does not): the button it belongs to gets the press, or swallows it when it
// is not interactable, and what lies below never sees it. A press that began on the UI is the
// UI's: the game's swipe recogniser asks pointerOnUi() and leaves it alone. Moving the pointer
// far enough inside a scroll area turns the press into a drag of that area.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {

class Engine;
class GameObject;
class InputField;
class ScrollRect;
class Selectable;
class UiPainter;

class UiSystem : public Module {
public:
    enum class Direction { Up, Down, Left, Right };
    static constexpr float kDragThreshold = 12;  // pixels before a press becomes a drag

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    // Reads this frame's touches (the mouse is one too), keys and controller buttons.
    void beginFrame() override;
    // Lays out only while a scroll view or scrollbar is switched on (they place their children
    // in the layout); the picture, presses, focus and the queries lay out when they read it.
    void afterLateUpdate() override;
    void sceneUnloading() override;

    // Lays out every canvas now (queries and routing call it themselves; a RectTransform's
    // screen rectangle is as of the last layout).
    void layout();

    // Pointers in screen pixels from the top left; each finger and the mouse has its own id.
    void pointerDown(int pointer, Vec2 position);
    void pointerMove(int pointer, Vec2 position);
    void pointerUp(int pointer, Vec2 position);
    // The press began on a widget: it belongs to the UI until released.
    [[nodiscard]] bool pointerOnUi(int pointer) const;
    // The object whose graphic catches a press at this point, or nullptr.
    [[nodiscard]] GameObject* hitTest(Vec2 position);

    // Focus moves to the nearest reachable widget that way; submit() presses the focused one.
    // With no reachable widget focused (nothing yet, or a screen just went), the screen's
    // default widget takes the focus first (else the top-left one), and submit() presses the
    // default: Enter or A on a fresh screen presses its main button. Both return false when
    // nothing could take it.
    bool navigate(Direction direction);
    bool submit();
    // The back key: ends the text edit there is, else presses the front-most reachable widget
    // marked as a way out (backKey). False when it did neither, and the game may answer it.
    bool back();
    [[nodiscard]] Selectable* focused() const { return focused_.get(); }
    // Widgets that focus can reach now: interactable, visible and not covered.
    [[nodiscard]] std::vector<Selectable*> reachableSelectables();

    // Typed text and backspace go to the input field being edited.
    void textInput(std::string_view utf8);
    void backspace();
    [[nodiscard]] InputField* editing() const { return editing_.get(); }
    void beginTextInput(InputField& field);
    void endTextInput(InputField& field);

    // Presses the button at a scene path ("Canvas/PausePanel/Resume") as a player would;
    // returns "" or why it could not: no such object, hidden, not a button, not interactable,
    // covered by something else.
    [[nodiscard]] std::string press(std::string_view path);

private:
    struct Node {
        GameObject* object;
        UiRect local;          // about the node's pivot
        UiMatrix toScreen;
        UiRect clip;
        float alpha;
        Color tint;
        bool blocksRaycasts;
    };
    struct Hit {
        GameObject* object = nullptr;
        Selectable* selectable = nullptr;
        ScrollRect* scroll = nullptr;
    };
    struct Press {
        Ref<Selectable> selectable;
        Ref<ScrollRect> scroll;
        Vec2 start{0, 0}, last{0, 0};
        bool onUi = false;
        bool dragging = false;
        bool clickable = true;
    };

    void visit(GameObject& object, const UiRect& parentRect, const UiMatrix& parentMatrix, float alpha, Color tint,
               const UiRect& clip, bool blocks);
    void paint();
    void paintNodes(UiPainter& painter);
    [[nodiscard]] Hit hit(Vec2 position);
    [[nodiscard]] const Node* nodeOf(const GameObject& object) const;
    void setFocus(Selectable* next);
    // The default among the candidates, else the top-left one.
    [[nodiscard]] Selectable* firstFocus(const std::vector<Selectable*>& candidates) const;

    Engine& engine_;
    std::vector<Node> nodes_;  // draw order; rebuilt by every layout
    GlyphAtlas glyphs_;
    TextLayoutCache layouts_;
    int spriteTexture_ = 0;
    std::map<int, Press> presses_;
    Ref<Selectable> focused_;
    Ref<InputField> editing_;
    bool showFocus_ = false;  // the focus ring shows after keyboard or gamepad use
};

// Shorthand: the running engine's UI system.
[[nodiscard]] UiSystem& ui();

}  // namespace platform
