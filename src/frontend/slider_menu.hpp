#pragma once
// The level slider: a strip of level thumbnails in a scroll area with a horizontal scrollbar.
// The thumbnail in the middle of the view grows to Element_Scale and draws on top; the others
// ease back to scale 1. When no finger holds the strip it settles on the nearest thumbnail; the
// arrows steer it one thumbnail at a time, and on its first frame it steers to the level picked
// last (or the last one opened).
//
// Scrollbar value s × ScrollSteps shows thumbnail s in the middle. The easing factors
// (Transition_In, Transition_Out and the 0.1 of the snaps) are per 60th of a second, applied by
// the frame's real time, so the strip moves at the same speed at any frame rate.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class RectTransform;
class Scrollbar;
}  // namespace platform

namespace game {

class SliderMenu : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> LevelThumbnails;  // left to right
    platform::Ref<platform::RectTransform> ScrollContent;
    platform::Ref<platform::Scrollbar> HorizontalScrollBar;
    bool Enable_Show_ScrollBar = false;
    bool DesktopPlatform = false;  // true: no snapping while no finger is down
    float Element_Width = 0, Element_Height = 0, Element_Margin = 0;
    float Element_Scale = 0;
    float Transition_In = 0, Transition_Out = 0;
    float k = 0;               // where the arrows steer, 0..1
    bool ButtonClicked = false;  // the scrollbar is steered towards k
    float n = 0;               // thumbnails − 1
    float ScrollSteps = 0;     // scroll distance between neighbours: 1 / n

    static void describe(platform::Describe<SliderMenu>& d);

    void NextButton();
    void PreviousButton();
    void ContentDrag();

    // The thumbnail that holds the middle at scroll value v, or -1.
    [[nodiscard]] int middleAt(float v) const;

    void start() override;
    void update() override;

private:
    void steer(float by);
};

}  // namespace game
