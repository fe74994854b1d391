#pragma once
// Held / went-down / went-up states of a set of buttons (keys, pointer buttons, controller
// buttons), with this frame's edges.
#include <bitset>
#include <cstddef>

namespace platform {

template <std::size_t N>
class ButtonStates {
public:
    [[nodiscard]] bool held(std::size_t i) const { return i < N && held_[i]; }
    [[nodiscard]] bool wentDown(std::size_t i) const { return i < N && down_[i]; }
    [[nodiscard]] bool wentUp(std::size_t i) const { return i < N && up_[i]; }

    // A frame shows at most one edge per button: a press after a release in the same frame (or
    // the other way round) is refused, and the caller keeps the event for the next frame.
    bool press(std::size_t i) {
        if (i >= N) return true;
        if (up_[i]) return false;
        if (!held_[i]) held_[i] = down_[i] = true;
        return true;
    }
    bool release(std::size_t i) {
        if (i >= N) return true;
        if (down_[i]) return false;
        if (held_[i]) {
            held_[i] = false;
            up_[i] = true;
        }
        return true;
    }
    // Lets go of everything at once (the window lost focus): all held buttons go up.
    void releaseAll() {
        up_ |= held_;
        held_.reset();
    }
    void clearEdges() {
        down_.reset();
        up_.reset();
    }
    [[nodiscard]] bool anyWentDown() const { return down_.any(); }

private:
    std::bitset<N> held_, down_, up_;
};

}  // namespace platform
