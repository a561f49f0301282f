/*
 * Serves the game scene's sprites, animations and texts, and passes the dialog roots to the UI
 * manager. Awake publishes the static instance and copies three atlases from DataSourceLoader, so
 * the loader must have filled them by then; the avatar, reward and achievement atlases stay null
 * until their Load methods run. Sprite lookups build a name and go through SpriteOf, which turns a
 * missing atlas into null. Floor sprite and animation lookups by ID first fetch the content row
 * from BuildGameLogic.
 */
#include "game/tower/GameManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/FrameAnimation.h"
#include "game/framework/ResManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeItemSData.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "game/tower/ExecutionOrder.h"
#include "game/tower/FloorcontentSData.h"

namespace game {

namespace {

constexpr const char* kMergeItemTable = "MergeItem";

std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<engine::SpriteAtlas>& atlas,
                                         const std::string& name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

void GameManager::Describe(engine::FieldVisitor& v) {
    v("DialogRoot", DialogRoot);
    v("TopViewRoot", TopViewRoot);
    v("animationAtlas", animationAtlas);
}

int GameManager::ExecutionOrder() const {
    return game::ExecutionOrder::GameManager;
}

void GameManager::Awake() {
    _instance = this;
    InitGameRes();
}

void GameManager::Start() {
    InitGameConponents();
}

void GameManager::OnDestroy() {
    // Another manager's Awake may have taken over _instance by now; clearing it then would leave
    // the new one unreachable.
    if (_instance.Get() == this) _instance.Reset();
}

void GameManager::InitGameRes() {
    DataSourceLoader& loader = DataSourceLoader::Instance();
    atlasWorker = loader.atlasWorker;
    atlasBuilding = loader.atlasBuilding;
    atlasBuildingLevel = loader.altasBuildingLevel;
}

void GameManager::InitGameConponents() {
    UIManager::GetInstance().InitUI(DialogRoot.Get(), TopViewRoot.Get());
}

void GameManager::LoadRankingNeedAtlas() {
    // One test covers both atlases, as they are loaded together.
    if (atlasBuyReward) return;
    ResManager& res = ResManager::Instance();
    atlasBuyReward = res.LoadSpriteAtlas(GlobalConstants::RES_KEY_BUY_REWARD);
    atlasAvatar = res.LoadSpriteAtlas(GlobalConstants::RES_KEY_AVATAR);
}

void GameManager::LoadAchiAtlas() {
    if (atlasAchi) return;
    atlasAchi = ResManager::Instance().LoadSpriteAtlas(GlobalConstants::RES_KEY_ACHI);
}

std::shared_ptr<engine::Sprite> GameManager::GetWorkerIcon(const std::string& icon) const {
    return SpriteOf(atlasWorker, "worker" + icon);
}

std::shared_ptr<engine::Sprite> GameManager::WorkerIcon(const std::string& icon) {
    if (GameManager* manager = Instance()) return manager->GetWorkerIcon(icon);
    return SpriteOf(ResManager::Instance().LoadSpriteAtlas(GlobalConstants::RES_KEY_MERGE), "worker" + icon);
}

std::shared_ptr<engine::Sprite> GameManager::GetWorkerIconWithLevel(int worker_level) const {
    StaticDataManager& statics = StaticDataManager::Instance();
    // The table is loaded here on first need, so this works even if nothing else has loaded it.
    if (!statics.HasTable(kMergeItemTable)) statics.LoadCSV<MergeItemSData>(kMergeItemTable);
    auto rows = statics.getDict<MergeItemSData>();
    if (!rows) return nullptr;
    // The rows are keyed by id and not by level, hence the walk through them.
    for (const auto& [id, row] : *rows)
        if (row->level == worker_level) return GetWorkerIcon(row->icon);
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GeFloorSprite(int ID) const {
    auto row = BuildGameLogic::Instance().GetFloorContentData(ID);
    return row ? SpriteOf(atlasBuilding, row->icon) : nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetFloorLevelIndexSprite(const std::string& building, int level,
                                                                      int index) const {
    // For example, building "shop", level 2 and index 1 ask for "shop_level_2_1".
    return SpriteOf(atlasBuildingLevel,
                    building + "_level_" + std::to_string(level) + "_" + std::to_string(index));
}

std::shared_ptr<engine::Sprite> GameManager::GetAvatar(const std::string& avatar) const {
    return SpriteOf(atlasAvatar, avatar);
}

std::shared_ptr<engine::Sprite> GameManager::GetBuyRewardIcon(const std::string& icon) {
    // May load the atlases, which is why this lookup is not const.
    LoadRankingNeedAtlas();
    return SpriteOf(atlasBuyReward, icon);
}

std::shared_ptr<engine::Sprite> GameManager::GetAchiIcon(const std::string& icon) const {
    return SpriteOf(atlasAchi, icon);
}

std::shared_ptr<FrameAnimation> GameManager::GetFloorAnimation(int floorContentID) const {
    auto row = BuildGameLogic::Instance().GetFloorContentData(floorContentID);
    // A floor without an animation is a normal case and returns null with no log entry; only a
    // failure below is logged.
    if (!row || row->animation.empty()) return nullptr;
    std::string path = "frame_animation_data/" + row->animation;
    // An exception from loading or parsing ends here, so one bad data file costs a single
    // animation and not the caller's flow.
    try {
        return FrameAnimation::CreateFromXML(ResManager::Instance().LoadText(path), atlasBuilding);
    } catch (const std::exception& e) {
        engine::Log::Error("GameManager.GetFloorAnimation: " + path + ": " + e.what());
        return nullptr;
    }
}

std::optional<std::string> GameManager::GetString(int id) {
    return ResManager::Instance().GetString(id);
}

}  // namespace game
