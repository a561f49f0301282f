#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace game {

class FrameAnimation;

// The game scene's manager: hands the dialog roots to the dialog manager on its first frame (before any
// other component's, see ExecutionOrder) and answers sprite, animation and text lookups by name.
// Every lookup gives none for a missing atlas, sprite, row or text.
class GameManager : public engine::Component {
public:
    // The scene's manager, or none outside the game scene.
    static GameManager* Instance() { return _instance.Get(); }

    // Set in the scene.
    engine::Ref<engine::SceneObject> DialogRoot;
    engine::Ref<engine::SceneObject> TopViewRoot;
    std::shared_ptr<engine::SpriteAtlas> animationAtlas;

    // From DataSourceLoader when created.
    std::shared_ptr<engine::SpriteAtlas> atlasWorker;
    std::shared_ptr<engine::SpriteAtlas> atlasBuilding;
    std::shared_ptr<engine::SpriteAtlas> atlasBuildingLevel;
    // Loaded on first use.
    std::shared_ptr<engine::SpriteAtlas> atlasAvatar;
    std::shared_ptr<engine::SpriteAtlas> atlasBuyReward;
    std::shared_ptr<engine::SpriteAtlas> atlasAchi;

    void InitGameRes();
    void InitGameConponents();

    std::shared_ptr<engine::SpriteAtlas> GetAnimationAtlas() const { return animationAtlas; }
    void LoadRankingNeedAtlas();
    void LoadAchiAtlas();

    // "worker" + icon of the worker atlas.
    std::shared_ptr<engine::Sprite> GetWorkerIcon(const std::string& icon) const;
    // GetWorkerIcon of the scene's manager; without one (a board without the game scene) the same sprite
    // of the worker atlas "atlas/MergeItems".
    static std::shared_ptr<engine::Sprite> WorkerIcon(const std::string& icon);
    // The icon of the first "MergeItem" row (in table order) of that level.
    std::shared_ptr<engine::Sprite> GetWorkerIconWithLevel(int worker_level) const;
    // The building-atlas sprite of the "floorcontent" row's icon.
    std::shared_ptr<engine::Sprite> GeFloorSprite(int ID) const;
    // "{building}_level_{level}_{index}" of the building-level atlas.
    std::shared_ptr<engine::Sprite> GetFloorLevelIndexSprite(const std::string& building, int level,
                                                             int index) const;
    // After LoadRankingNeedAtlas.
    std::shared_ptr<engine::Sprite> GetAvatar(const std::string& avatar) const;
    // Runs LoadRankingNeedAtlas first.
    std::shared_ptr<engine::Sprite> GetBuyRewardIcon(const std::string& icon);
    // After LoadAchiAtlas.
    std::shared_ptr<engine::Sprite> GetAchiIcon(const std::string& icon) const;

    // A new animation from "frame_animation_data/" + the row's animation, drawn from the building atlas;
    // none for an empty animation, a missing row or text, or a text that is no animation (logged).
    std::shared_ptr<FrameAnimation> GetFloorAnimation(int floorContentID) const;

    // The text of the text table "I18N".
    static std::optional<std::string> GetString(int id);

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static inline engine::Ref<GameManager> _instance;
};

}  // namespace game
