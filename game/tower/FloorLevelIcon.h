#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FloorData;

// The "levelInfo" entries of a floor content, "L:n;L:n", in their order; malformed entries are skipped.
std::vector<std::pair<int, int>> ParseFloorLevelInfo(const std::string& levelInfo);

// A floor's picture with the decorations of the levels it has reached, drawn with sprite renderers in
// the scene (the floor in business).
class FloorLevelIconRenderer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rootTran;  // child "Root"
    engine::Ref<engine::SceneObject> itemTemp;  // child "Temp", hidden
    engine::Ref<engine::SpriteRenderer> rootImage;
    std::vector<engine::Ref<engine::SpriteRenderer>> imageList;

    void RefreshUI(const FloorData& d);
    void CreateImage(const std::string& icon, int level, int index, int delayFactor);

    void Awake() override;

private:
    engine::Routine DelayedCreate(std::string icon, int level, int index, int delayFactor);
};

// The same with UI images (the level-up dialogs).
class FloorLevelIcon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rootTran;
    engine::Ref<engine::SceneObject> itemTemp;
    engine::Ref<engine::Image> rootImage;
    std::vector<engine::Ref<engine::Image>> imageList;

    void RefreshUI(const FloorData& d);
    void CreateImage(const std::string& icon, int level, int index, int delayFactor);

    void Awake() override;

private:
    engine::Routine DelayedCreate(std::string icon, int level, int index, int delayFactor);
};

}  // namespace game
