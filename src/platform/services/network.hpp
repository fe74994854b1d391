#pragma once
// Whether the device can reach the network. The game only asks; there is no way to find out
// on a desktop without sending traffic, so a run starts reachable and tests (or a later
// service) switch it.
#include "platform/core/module.hpp"

namespace platform {

class Network : public Module {
public:
    explicit Network(Engine&) {}

    [[nodiscard]] bool reachable() const { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_ = true;
};

// The running engine's answer.
[[nodiscard]] bool networkReachable();
void setNetworkReachable(bool reachable);

}  // namespace platform
