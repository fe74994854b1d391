#pragma once
// The game's one way to freeze play. A panel, dialog or ad that stops the game takes a hold and
// releases it when it goes; game time stands still while any hold is taken, whatever the time
// scale says, so two of them never undo each other (resuming from the pause panel under an open
// ad leaves the ad's freeze in place). A hold ends with its owner, so a scene load never leaves
// the game frozen by a panel that is gone.
//
//     platform::PauseHold freeze_;   // a member of the component that freezes the game
//     freeze_.take();                // game time, fixed steps and game-time waits stop
//     freeze_.release();             // ... and run again once no other hold is taken
//
// Real-time waits (waitRealtime) and unscaledDeltaTime run on: that is what paused panels use.

namespace platform {

class Pause {
public:
    [[nodiscard]] bool active() const { return holds_ > 0; }

private:
    friend class PauseHold;
    int holds_ = 0;
};

// The running engine's pause.
[[nodiscard]] Pause& pause();

// True while any hold is taken.
[[nodiscard]] inline bool paused() { return pause().active(); }

class PauseHold {
public:
    PauseHold() = default;
    ~PauseHold() { release(); }
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    // Taking a hold already taken, or releasing one not taken, changes nothing.
    void take() {
        if (owner_) return;
        owner_ = &pause();
        ++owner_->holds_;
    }
    void release() {
        if (!owner_) return;
        --owner_->holds_;
        owner_ = nullptr;
    }
    [[nodiscard]] bool taken() const { return owner_ != nullptr; }

private:
    Pause* owner_ = nullptr;
};

}  // namespace platform
