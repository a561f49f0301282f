#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/RankingItem.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Template;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class RankingItemUINew;

// The rich list: one folding row per entry, rebuilt at every showing, and the player's own row fixed
// at the bottom. Opened from the main screen or from the rank-change dialog (then scrolled to and
// unfolding the row below the player).
class RankingDialogNew : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW;
    static inline const std::string RowTemplate = "UI/ALertUI/RankingItemNew";
    static constexpr int kNoFloorPlace = 100;
    static constexpr float kOpenDelay = 0.1f;

    // Set in the template.
    std::vector<std::shared_ptr<engine::Sprite>> rankingIcons;  // the medals of places 1 to 3
    std::vector<std::shared_ptr<engine::Sprite>> rankingBGS;    // below place 3, places 1 to 3
    engine::Ref<engine::VerticalLayoutGroup> rankingContent;
    engine::Ref<RankingItemUINew> myRank;
    engine::Ref<engine::Button> btnClose;

    std::shared_ptr<engine::Template> rankingItem;
    std::vector<std::shared_ptr<RankingItem>> rankings;
    std::vector<engine::Ref<RankingItemUINew>> rankingItems;
    engine::Ref<RankingItemUINew> lastFoldItem;

    void BtnClose_OnClick();
    // Folds the row unfolded before (another rival) and remembers this one.
    void RankItemFoldClick(RankingItemUINew* item);
    // Scrolls the list so that row `idx` (0-based) is at the top, as far as the list reaches.
    void ScrollToIdxVertical(int idx);
    // 0.1 s later: scrolls to row `index` (0-based) and unfolds it.
    engine::Routine OpenToIndex(int index);

    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    void FillList();
    void OnRankingRewarded();
};

}  // namespace game
