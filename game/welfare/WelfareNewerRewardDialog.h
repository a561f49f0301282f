#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class WelfareFragmentItemCpt;

// The new-user gift offer: fragments for one rewarded video, claimed as the "newbie" task once the ad
// closes. The offer closes at once.
class WelfareNewerRewardDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_NEWER_REWARD;
    static constexpr int AdPlacement = AdsConst::Ad_Welfare_Center;

    engine::Ref<engine::Button> confirmBtnVideo;
    engine::Ref<engine::Button> cancelBtn;

    static void ShowDialog();

    void OnConfirmBtnVideoClick();
    void OnCancelBtnClick();
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

// What the new-user gift gave; its confirm leads into the welfare center.
class WelfareNewerGetRewardDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_NEWER_GET_REWARD;

    engine::Ref<engine::Button> confirmBtn;
    std::vector<engine::Ref<WelfareFragmentItemCpt>> itemCpts;
    std::vector<WelfareCenterPrize> prizeList;

    static void ShowDialog(const std::vector<WelfareCenterPrize>& prizes);

    void OnConfirmBtnClick();
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

}  // namespace game
