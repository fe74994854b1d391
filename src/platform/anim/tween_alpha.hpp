#pragma once
// Fades its object: the alpha of its CanvasGroup when it has one (the whole subtree), else of
// its widget (image or label).
#include "platform/anim/tweener.hpp"

namespace platform {

class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    static void describe(Describe<TweenAlpha>& d);

protected:
    void apply(float value) override;
};

}  // namespace platform
