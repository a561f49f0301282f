/*
 * Describes each query as a ServerCall with its own in-flight flag and lets Run send it. A
 * configuration answer passes through the merge step, which stores it and starts the page
 * download, before the caller's result sees the outcome. The basic-info report has no merge step
 * and no result.
 */
#include "game/net/CommonConfigApi.h"

#include "game/net/ApiServiceManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/net/ServerCall.h"

namespace game {

void CommonConfigApi::QueryCommonConfig(const CommonConfigReq& req,
                                        std::function<void(bool, std::optional<CommonConfig>)> result) {
    const bool sent = ServerCall<CommonConfig>{
        .name = "CommonConfigApi.QueryCommonConfig",
        .flag = &IsQueryCommonConfig,
        .send = [req] { return ApiServiceManager::GetInstance()->QueryCommonConfig(req); },
        .merge =
            [](const CommonConfig& config) {
                auto& manager = CommonConfigManager::GetInstance();
                manager.SetCommonConfig(config);
                manager.DownloadFileAsync(config.url, config.version);
            }}.Run([result](const CallOutcome<CommonConfig>& outcome) {
        if (result) result(outcome.ok, outcome.data);
    });
    // A refused query has no outcome to report, so the caller is answered here; otherwise it would
    // wait for a result that never comes.
    if (!sent && result) result(false, std::nullopt);
}

void CommonConfigApi::QueryBasicInfo() {
    ServerCall<Restwire::Object>{
        .name = "CommonConfigApi.QueryBasicInfo",
        .flag = &IsQueryBasicInfo,
        .send = [] { return ApiServiceManager::GetInstance()->QueryBasicInfo(BasicInfoReq{}); },
        .dataIgnored = true}
        .Run(nullptr);
}

}  // namespace game
