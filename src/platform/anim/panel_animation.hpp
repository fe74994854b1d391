#pragma once
// A panel's open/close animation. Open brings the panel from its closed look to the pose it has
// in the scene; close takes it back. The closed look combines any of: off-screen towards a side
// (entry and exit sides may differ), a smaller scale, a turn about Z, and transparent (through a
// CanvasGroup, added when missing). One duration, in game or real time; when a close ends the
// panel is deactivated or stays where it ended.
//
// toggle() first activates the object, then opens a closed panel or closes an open one; a panel
// whose object is inactive counts as closed. Toggling mid-way turns the animation round.
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class PanelAnimation : public Component {
public:
    enum class Side { None, Left, Right, Top, Bottom };
    enum class AfterClose { Deactivate, Stay };

    Side enterFrom = Side::None;
    Side exitTo = Side::None;
    float closedScale = 1;         // 1: no scaling
    float closedRotation = 0;      // degrees about Z
    bool fade = false;
    bool overshoot = false;        // open with a small spring past the end
    bool useRealTime = false;
    bool startsOpen = true;        // the state of an active panel when the scene starts
    AfterClose afterClose = AfterClose::Deactivate;
    Event onOpened;
    Event onClosed;

    static void describe(Describe<PanelAnimation>& d);

    void toggle();
    void open();
    void close();
    [[nodiscard]] float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] bool isOpen() const { return target_ == 1 && progress_ >= 1; }
    [[nodiscard]] bool isClosed() const { return target_ == 0 && progress_ <= 0; }
    [[nodiscard]] bool isAnimating() const { return progress_ != target_; }
    // 0 closed .. 1 open.
    [[nodiscard]] float progress() const { return progress_; }

    void awake() override;
    void onDisable() override;
    void update() override;

private:
    void run(float target);
    void arrive();
    void applyPose();
    [[nodiscard]] Vec2 sideOffset(Side side) const;

    float duration_ = 0.4f;
    float progress_ = 1;
    float target_ = 1;
    bool exiting_ = false;     // the offsets of the close in progress (the exit side)
    Vec3 restPosition_{0, 0, 0};
    Vec3 restScale_{1, 1, 1};
    Quat restRotation_{1, 0, 0, 0};
};

}  // namespace platform
