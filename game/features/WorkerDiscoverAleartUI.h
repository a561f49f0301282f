#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class BuildGameCashProfitUI;
class MergeItemSData;

// The two new-worker dialogs: a newly reached worker level with its icon, name and the share of players
// it beats. Opened with the level's worker row (std::shared_ptr<const MergeItemSData>), cached; every
// showing refills it. Closing hands the level on: a profit cat for level 4 (when that switch is on), the
// guide's next step (plain dialog, new guide arm), else the worker-level red packet.
class WorkerDiscoverAleartUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER;
    static constexpr int IconAdPlacement = AdsConst::Ad_LotteryPemloIcon;

    // Set in the template.
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgMainIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<BuildGameCashProfitUI> cashProfit;
    engine::Ref<engine::SceneObject> pemloIcon;  // holder of the icon ad (its own image and button)

    int level = 0;  // the level of this showing; 0 when the parameter held no worker row

    void OnPreShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

// The variant with a native ad under the panel (discover-ad switch 1).
class WorkerDiscoverAleartUIAd : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD;
    static constexpr int NativeAdPlacement = AdsConst::Ad_Discover_Native;

    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgMainIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::RectTransform> adArea;

    int level = 0;

    // Places native ad 1000402 over `adArea` while the dialog shows.
    void ShowNativeAd();

    void OnPreShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

// What both dialogs share: the worker row a parameter holds, the filling of the common widgets, the
// light, and where the level goes on closing.
struct WorkerDiscoverCommon {
    // The row of a parameter given as a shared pointer to a (const) row; none otherwise.
    static std::shared_ptr<const MergeItemSData> Row(const std::any& param);
    // Sound, icon, level, title, content and the usage record; the row's level.
    static int Fill(const MergeItemSData& row, engine::Image* icon, engine::Text* levelText,
                    engine::Text* title, engine::Text* content);
    // The same from a dialog's parameter; 0 (logged with the dialog's name) when it is no worker row.
    static int FillFromParam(const std::any& param, const char* dialog, engine::Image* icon,
                             engine::Text* levelText, engine::Text* title, engine::Text* content);
    static void SpinLight(engine::Image* light);
    static void HandOnLevel(int level, bool plainDialog);
};

}  // namespace game
