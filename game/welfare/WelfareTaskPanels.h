#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/platform/AdsConst.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// Shows "领取中，请稍后" and returns true while the welfare call behind `inFlight` runs: a claim made then
// would be dropped without a word.
bool WelfareClaimBusy(bool inFlight);

// The daily video task: fragments for a rewarded video, as often a day as the "see_video" task allows.
class WelfareDailyTask : public engine::Component {
public:
    static constexpr int AdPlacement = AdsConst::Ad_Welfare_Center;

    engine::Ref<engine::Button> getButton;  // set in the template
    engine::Ref<engine::Text> btnText;

    void UpdateDailyTask(const std::optional<std::vector<WelfareCenterTask>>& tasks);
    void WelfareDailyVideo();
    void AddReward();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

// A hot-fragment tile of the new-user task: a tap plays a video, then takes one fragment of its kind.
class WelfareTaskItem : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float FloatHeight = 20;

    engine::Ref<engine::Image> contengImage;  // set in the template
    std::string title;
    std::optional<WelfareCenterHotTaskInfo> taskInfo;
    Callback callback;

    void UpdateItem(const std::string& title, const WelfareCenterHotTaskInfo& info, Callback callback);
    void TaskItemClick();
    void AddReward();

    void Awake() override;
    void OnEnable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    bool floating_ = false;
};

// The new-user task: one tile per hot fragment and a pointing hint while awards remain today.
class WelfareNewUserTask : public engine::Component {
public:
    static constexpr int MinHotFragments = 4;

    // Set in the template.
    engine::Ref<engine::SceneObject> taskItem;
    engine::Ref<engine::SceneObject> finger;
    engine::Ref<engine::SceneObject> contentParent;

    std::vector<engine::Ref<WelfareTaskItem>> _items;
    std::optional<WelfareCenterHotTaskInfo> taskInfo;
    bool fingerShow = false;

    void UpdateNewUserTask(const WelfareCenterHotTaskInfo& info);
    void RefreshData();

    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void HideFinger();
};

}  // namespace game
