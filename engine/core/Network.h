#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The platform's network state; set by tests and the simulated Android side. Any thread.
class Network {
public:
    static NetworkReachability Reachability();  // default: ReachableViaLocalAreaNetwork
    static void SetReachability(NetworkReachability reachability);
};

}  // namespace engine
