/*
 * Runs the start-up scene: Awake prepares the records and the platform services, and Start picks
 * the road by the stored agreement version. On the loading road AsyncLoading drives everything,
 * holding the game scene back while it moves the bar and loads the model and atlases. currProgress
 * is what the bar shows, and it trails the real progress of the scene load.
 */
#include "game/tower/Entry.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/platform/ABHelper.h"
#include "game/platform/ABWrapper.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/StartTimeRecord.h"
#include "game/platform/UmengUtils.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"

namespace game {

namespace {
constexpr float kHeldProgress = 0.9f;
constexpr float kCatchUpStep = 0.02f;
constexpr float kFinishStep = 0.03f;
}  // namespace

void Entry::Describe(engine::FieldVisitor& v) {
    v("progress", progress);
    v("fillImage", fillImage);
    v("progressText", progressText);
}

void Entry::Awake() {
    StartTimeRecord::Instance().entryTime = engine::Clock::LocalNow();
    RouteHelper::GetInstance().Init();
    currProgress = 0;
    ABWrapper::GetInstance().Init();
    ABHelper::TriggerABWhenEntry();
}

void Entry::Start() {
    // A player with nothing stored compares as -1.
    int accepted = engine::Settings::GetInt(KEY_AGREEMENT, -1);
    if (accepted == CommonConfigManager::GetInstance().commonConfigWithFallback().version) {
        if (progress) progress->SetActive(true);
        StartRoutine(AsyncLoading(), "AsyncLoading");
    } else {
        StartTimeRecord::Instance().hasAgree = true;
        LoadTitle();
    }
    // The fetch runs on after this scene is gone, so the server client that carries it stays too.
    if (ApiServiceManager* api = ApiServiceManager::GetInstance())
        engine::SceneObject::DontDestroyOnLoad(api->Owner());
    CommonConfigManager::GetInstance().FetchConfig(nullptr);
    Usager::Record(UsageConst::WELCOME_HOMPAGE_SHOW);
}

engine::Routine Entry::AsyncLoading() {
    operation = engine::SceneManager::LoadSceneAsync(SCENE_GAME);
    // Held back until the last line of this routine; otherwise the game scene could take over
    // before the tower model and atlases are loaded.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < kHeldProgress) {
        // The bar follows the load by 0.02 a frame instead of jumping. The outer loop waits a
        // frame even when the bar has caught up, so the routine never spins without yielding.
        while (currProgress < operation->Progress()) {
            currProgress += kCatchUpStep;
            UpdatePercent(currProgress);
            co_await engine::EndOfFrame();
        }
        co_await engine::EndOfFrame();
    }
    BuildGameLogic::Instance().LoadGame();
    DataSourceLoader::Instance().PreLoadSourceAtlas();
    UmengUtils::TryInit();
    // Fills what is left at 0.03 a frame: from 0.9 that is four frames, ending near 1.02. If the
    // load was done at once, the bar runs from 0 in about 34 frames.
    while (currProgress < 1.0f) {
        currProgress += kFinishStep;
        UpdatePercent(currProgress);
        co_await engine::EndOfFrame();
    }
    operation->SetAllowSceneActivation(true);
}

void Entry::UpdatePercent(float percent) {
    if (progressText) {
        // The last step can overshoot 1, so the text is capped: 1.02 shows as 100%.
        int shown = static_cast<int>(std::min(percent, 1.0f) * 100.0f);
        progressText->SetText("资源加载中 " + std::to_string(shown) + "%");
    }
    if (fillImage) fillImage->SetFillAmount(percent);
}

void Entry::LoadTitle() {
    engine::SceneManager::LoadScene(SCENE_TITLE);
}

void Entry::LoadGame() {
    BuildGameLogic::Instance().LoadGame();
    DataSourceLoader::Instance().PreLoadSourceAtlas();
    engine::SceneManager::LoadScene(SCENE_GAME);
    UmengUtils::TryInit();
}

}  // namespace game
