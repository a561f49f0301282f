#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/net/ApiException.h"
#include "game/net/HttpImplement.h"
#include "game/net/InFlightFlag.h"
#include "game/net/Observable.h"
#include "game/net/RequestId.h"

namespace game {

// How one server call ended.
template <class Resp>
struct CallOutcome {
    bool ok = false;
    std::optional<Resp> data;    // a success's answer (none only where the call ignores its data)
    Rx::Error error;             // a failure's cause: an ApiException for a refusal
    bool claimedBefore = false;  // the server refused with one of the call's "already claimed" codes
    bool unanswered = false;     // no answer came (a claim asked again first)

    int32_t ErrorCode() const {
        const ApiException* api = error.As<ApiException>();
        return api ? api->errorCode : 0;
    }
};

// The one road of every server call, a route given as data:
//
//     ServerCall<WelfareCenterSignInResp>{.name = "WelfareCenterApi.WelfareCenterSignIn",
//                                         .flag = &IsWelfareCenterSignIn,
//                                         .send = [] { return Api().WelfareCenterSignIn(); },
//                                         .claim = true,
//                                         .merge = [](const auto& resp) { ... the caches ... },
//                                         .after = [] { ... the refresh events ... }}
//         .Run([onResult](const auto& outcome) { ... });
//
// Run refuses (false, nothing sent, nothing called) while the call's flag is set; otherwise it sets the
// flag, sends, and returns true. On a success (an answer with data holding every field its record marks
// required, and passing `accept`) the flag is cleared, `merge` writes the caches and balances in the frame
// the answer arrives, `done` gets the outcome, then `after` runs. On a failure the flag is cleared and
// `done` gets the outcome; nothing else runs. A claim carries a request id; when no answer comes at all
// (time-out, dropped connection) it asks the server once more with the same id, which the server answers
// with what it did the first time, and only then reports. Main thread only.
template <class Resp>
struct ServerCall {
    const char* name = "";
    InFlightFlag* flag = nullptr;  // none: calls of this route may overlap
    std::function<Rx::Observable<Resp>()> send;
    bool claim = false;
    std::function<void(const Resp&)> merge = {};
    std::function<void()> after = {};
    // A further check of a success's data (false: the answer is a failure).
    std::function<bool(const Resp&)> accept = {};
    std::vector<int32_t> claimedCodes = {};
    // The call's data is not read: an answer without data is a success too.
    bool dataIgnored = false;

    bool Run(std::function<void(const CallOutcome<Resp>&)> done) const;
};

namespace detail {

template <class Resp>
class CallRoad : public std::enable_shared_from_this<CallRoad<Resp>> {
public:
    CallRoad(ServerCall<Resp> call, std::function<void(const CallOutcome<Resp>&)> done)
        : call_(std::move(call)), done_(std::move(done)) {
        if (call_.claim) id_ = RequestId::New();
    }

    void Send() {
        auto self = this->shared_from_this();
        try {
            std::optional<RequestId::Scope> scope;
            if (!id_.empty()) scope.emplace(id_);
            call_.send().Subscribe([self](std::optional<Resp> resp) { self->OnAnswer(std::move(resp)); },
                                   [self](const Rx::Error& error) { self->OnFailure(error); });
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(call_.name) + ": " + e.what());
            OnFailure(Rx::Error::Current());
        }
    }

private:
    void OnAnswer(std::optional<Resp> resp) {
        if (settled_) return;
        if (!resp && !call_.dataIgnored) {
            Fail(std::string(call_.name) + ": the answer holds no data");
            return;
        }
        if (resp && call_.accept && !call_.accept(*resp)) {
            Fail(std::string(call_.name) + ": the answer lacks what the call promised");
            return;
        }
        settled_ = true;
        if (call_.flag) *call_.flag = false;
        if (resp && call_.merge) call_.merge(*resp);
        CallOutcome<Resp> outcome;
        outcome.ok = true;
        outcome.data = std::move(resp);
        if (done_) done_(outcome);
        if (call_.after) call_.after();
    }

    void Fail(const std::string& why) { OnFailure(Rx::Error::Of(std::runtime_error(why))); }

    void OnFailure(const Rx::Error& error) {
        if (settled_) return;
        const bool unanswered = error.Is<Restwire::HttpImpl::NoAnswer>();
        if (unanswered && call_.claim && !asked_) {
            asked_ = true;
            engine::Log::Warning(std::string(call_.name) + ": no answer; asking the server what it did");
            Send();
            return;
        }
        settled_ = true;
        if (call_.flag) *call_.flag = false;
        engine::Log::Warning(std::string(call_.name) + " failed: " + error.Message());
        CallOutcome<Resp> outcome;
        outcome.error = error;
        outcome.unanswered = unanswered;
        if (const ApiException* api = error.As<ApiException>())
            outcome.claimedBefore = std::find(call_.claimedCodes.begin(), call_.claimedCodes.end(),
                                              api->errorCode) != call_.claimedCodes.end();
        if (done_) done_(outcome);
    }

    ServerCall<Resp> call_;
    std::function<void(const CallOutcome<Resp>&)> done_;
    std::string id_;
    bool asked_ = false;
    bool settled_ = false;  // the outcome was reported (a callback that throws is not reported twice)
};

}  // namespace detail

template <class Resp>
bool ServerCall<Resp>::Run(std::function<void(const CallOutcome<Resp>&)> done) const {
    if (flag && *flag) return false;
    if (flag) *flag = true;
    std::make_shared<detail::CallRoad<Resp>>(*this, std::move(done))->Send();
    return true;
}

}  // namespace game
