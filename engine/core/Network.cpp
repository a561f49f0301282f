/*
 * Holds the reachability in one atomic, so it can be set and read from different threads without a
 * lock.
 */
#include "engine/core/Network.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

NetworkReachability Network::Reachability() {
    return reachability.load();
}
void Network::SetReachability(NetworkReachability r) {
    reachability.store(r);
}

}  // namespace engine
