#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GiftManager.h"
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

// Offers one gift (coins, a worker or a cash red packet) for a rewarded video; after the video it runs
// the opener's success callback, which grants the gift. Opened with a ParamMap: "giftType", and by
// kind "price", "level" or "redpacket_price" (text), "succ_callback" and "close_callback".
class GiftRewardAleartUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_GIFT_REWARD;
    static constexpr int AdPlacement = AdsConst::Ad_UFO;
    static constexpr int FreeBoxAdPlacement = AdsConst::Ad_GiftBox;
    static constexpr int NativeAdPlacement = AdsConst::Ad_Native;

    // Found by child path when created.
    engine::Ref<engine::Button> confirmBtn, cancelBtn, closeBtn;
    engine::Ref<engine::Image> workerImage;
    engine::Ref<engine::Text> workerLevelText, workerNameText;
    engine::Ref<engine::Image> moneyImage;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> redPacketImage;
    engine::Ref<engine::Text> redPacketText;
    GiftType currentGiftType = GiftType::Money;
    BigInteger currentPrice;
    int currentLevel = 0;
    engine::Ref<engine::RectTransform> adArea;
    engine::Ref<engine::RectTransform> panelRoot;
    std::function<void()> succ_callback, close_callback;
    // "video_watched" = "1": the video of this gift was watched before (its claim failed), so taking it
    // plays no other.
    bool videoWatched = false;

    void Awake() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;

    void OnConfirmBtnClick();
    void OnCloseBtnClick();

protected:
    void InitUIComponents() override;

private:
    void FindWidgets();
    void ShowOnly(engine::SceneObject* view);
    void ShowVideoSign(bool shown);
    engine::Ref<engine::SceneObject> workerView_, moneyView_, redPacketView_;
    engine::Ref<engine::Text> confirmText_;
    engine::Ref<engine::SceneObject> confirmAdIcon_;
    std::string confirmVideoText_;  // the template's label of the video button
    bool widgetsFound_ = false;
};

}  // namespace game
