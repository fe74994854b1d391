/*
 * Passes both free functions on to the running engine's Network module, which holds the flag.
 */
#include "platform/services/network.hpp"

#include "platform/core/engine.hpp"

namespace platform {

SKYRAMP_MODULE(Network)

bool networkReachable() { return engine().module<Network>()->reachable(); }

void setNetworkReachable(bool reachable) { engine().module<Network>()->setReachable(reachable); }

}  // namespace platform
