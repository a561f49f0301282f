#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/WebRequest.h"

namespace nettest {

// Stands in for the frame loop: runs the main-thread queue and polls the web requests until `done`
// holds or `seconds` pass. True when it held.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::MainThread::RunPending();
        engine::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Sends the request and pumps until it completes.
inline engine::WebRequest::Ptr SendAndWait(const engine::WebRequest::Ptr& request, double seconds = 10) {
    request->Send();
    PumpUntil([&] { return request->IsDone(); }, seconds);
    return request;
}

}  // namespace nettest
