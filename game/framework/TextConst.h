/*
 * Holds the player's messages as inline static strings, so the files that include it share one
 * object for each text.
 */
#pragma once

#include <string>

namespace game {

// Fixed messages shown to the player.
class TextConst {
public:
    static inline const std::string VIDEO_NOT_READY_TITLE = "哎呀...";
    static inline const std::string VIDEO_NOT_READY = "抱歉主人，视频溜走了，请稍后再试吧。";
    static inline const std::string VIDEO_NETWORK_NOT_READY = "抱歉主人，您的网络未连接，请稍后再试";
    static inline const std::string VIDEO_NOT_READY_CAT_ANSWER = "抱歉主人，您的网络异常啦，请检查网络连接";
    // The {0} is a slot for the scene, so this text has to be formatted before it is shown, unlike
    // the others here.
    static inline const std::string BG_CHANGE_NO_CHANGED = "已经在{0}场景中哦";
    static inline const std::string LUCKY_WHEEL_GET_REWARD_ERROR = "领取失败，请稍后重试";
    static inline const std::string NETWORK_ERROR = "网络异常，请检查网络连接";
    static inline const std::string RED_PACKET_OPEN_ERROR = "红包开启失败，再试一次吧";
    static inline const std::string NETWORK_NOT_AVAILABLE = "没有网络哦，请稍后重试";
    static inline const std::string AD_FAILED = "出错啦，再试一次吧";
};

}  // namespace game
