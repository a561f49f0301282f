#include "game/net/CommonConfigApi.h"

#include "engine/core/Log.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/CommonConfigManager.h"

namespace game {

void CommonConfigApi::QueryCommonConfig(const CommonConfigReq& req,
                                        std::function<void(bool, std::optional<CommonConfig>)> result) {
    if (IsQueryCommonConfig) {
        if (result) result(false, std::nullopt);
        return;
    }
    IsQueryCommonConfig = true;
    auto fail = [result] {
        IsQueryCommonConfig = false;
        if (result) result(false, std::nullopt);
    };
    try {
        ApiServiceManager::GetInstance()->QueryCommonConfig(req).Subscribe(
            [result, fail](std::optional<CommonConfig> config) {
                if (!config) {
                    fail();  // an answer without data changes nothing
                    return;
                }
                IsQueryCommonConfig = false;
                auto& manager = CommonConfigManager::GetInstance();
                manager.SetCommonConfig(*config);
                manager.DownloadFileAsync(config->url, config->version);
                if (result) result(true, config);
            },
            [fail](const Rx::Error&) { fail(); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CommonConfigApi.QueryCommonConfig: ") + e.what());
        fail();
    }
}

void CommonConfigApi::QueryBasicInfo() {
    if (IsQueryBasicInfo) return;
    IsQueryBasicInfo = true;
    try {
        ApiServiceManager::GetInstance()
            ->QueryBasicInfo(BasicInfoReq{})
            .Subscribe([](std::optional<Restwire::Object>) { IsQueryBasicInfo = false; },
                       [](const Rx::Error&) { IsQueryBasicInfo = false; });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CommonConfigApi.QueryBasicInfo: ") + e.what());
        IsQueryBasicInfo = false;
    }
}

}  // namespace game
