#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

// The feedback call of the feedback dialog.
class FeedbackApi {
public:
    struct FeedbackInfoReq {
        std::string phone_num;
        std::string content;
        std::optional<std::string> title;  // never set: travels as null

        template <class V>
        void Describe(V& v) {
            v("phone_num", phone_num);
            v("content", content);
            v("title", title);
        }
    };

    // Offline: only the network-error toast. Otherwise `start`, the request, then on success
    // `completion(true)` and the toast "反馈成功", on failure `completion(false)` and the network-error
    // toast. Both actions may be empty. Each call sends a request.
    static void SendFeedbackInfo(const std::string& content, const std::string& phone,
                                 std::function<void()> start, std::function<void(bool)> completion);
};

}  // namespace game
