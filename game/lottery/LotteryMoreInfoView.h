#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lottery/LotteryRecords.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One day of the lottery sign-in strip: its prize picture, or the collected picture once signed.
class LotteryDayItem : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> dayText;
    std::shared_ptr<engine::Sprite> getedSprite;  // set in the template

    void UpdateDayItem(const LotterySignAward& award, int totalSignInNum);

    void Describe(engine::FieldVisitor& v) override;
};

// The lower panel of the lottery page: the two task rows that earn chances (watch a video, merge
// workers 20 times) and the lottery sign-in with its strip of days. Day items without an award of the
// server's list are hidden.
class LotteryMoreInfoView : public engine::Component {
public:
    static constexpr float kHeightWithSignIn = 750;
    static constexpr float kHeightWithoutSignIn = 385;
    static constexpr int64_t kAntiShakeMs = 1000;

    engine::Ref<engine::Text> videoTitle;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Text> workerTitle;
    engine::Ref<engine::Button> workerButton;
    engine::Ref<engine::Text> dayTitle;
    engine::Ref<engine::Button> dayButton;
    engine::Ref<engine::SceneObject> signItem;
    engine::Ref<engine::SceneObject> dayItem;
    std::vector<engine::Ref<LotteryDayItem>> dayItems;  // set in the template
    std::optional<LotterySign> sign;
    std::optional<std::vector<LotteryTask>> tasks;
    std::string source;

    void UpdateMoreInfoView(const std::optional<LotterySign>& sign,
                            const std::optional<std::vector<LotteryTask>>& tasks, const std::string& source);
    void RefreshTaskItem(engine::Text* titleView, engine::Button* btn, const LotteryTask* task);
    void VideoButtonClick();
    void WorkerButtonClick();
    void DayButtonClick();
    void ProcessTaskItemClick(const std::optional<LotteryTask>& task);
    void SignIn();
    void SignAward();

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    std::optional<LotteryTask> TaskOf(const std::string& taskId) const;
};

// The name of a sign-in status, as the usage events record it ("WAIT_AWARD").
std::string SignStatusName(SIGN_STATUS status);

}  // namespace game
