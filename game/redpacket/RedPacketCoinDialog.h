#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/framework/UIWindow.h"
#include "game/redpacket/RedPacketController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A sign-in day that pays coins: doubled for free on an ordinary day; on a make-up day single, or
// doubled after a rewarded video. The sign-in is claimed on the server; the coins are credited here from
// the day's amount, and a paid claim is announced on "Event:GotRedPacketSuccess" when the dialog closes.
class RedPacketCoinDialog : public UIWindow {
public:
    using Action = std::function<void()>;
    static inline const std::string DialogPath = "ALertUI/RedPacketCoinDialog";
    static constexpr int kDefaultRewardAdId = 1000126;

    engine::Ref<engine::Button> confirmBtn;         // doubled after a video (make-up day)
    engine::Ref<engine::Button> confirmNoVideoBtn;  // doubled, no video (ordinary day)
    engine::Ref<engine::Button> cancelBtn;          // single, no video (make-up day)
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> moneyText;

    RedPacketController::RedPacketType type = RedPacketController::RedPacketType::SignInCoin;
    std::string day;
    bool isResign = false;
    BigInteger amountConfig;
    int adRewardTu = kDefaultRewardAdId;

    bool IsGotRedPacketSuccess = false;
    BigInteger GotRedPacketReward;
    bool IsProcessGotRedPacketRequest = false;

    void Awake() override;
    void OnShow() override;
    void OnClose(bool back) override;

    void OnConfirmBtnClick();
    void OnConfirmBtnNoVideoClick();
    void OnCancelBtnClick();
    void OnCloseBtnClick();
    void ProcessOpenRedPacket(bool needVideo, bool isDouble, Action onSuccess);
    void ProcessAd(std::function<void(bool)> onSuccess);
    void ProcessGotRedPacketRequest(bool isDouble, Action onSuccess);
    void OnProcessGotRedPacketResult(bool success, const BigInteger& reward, const Action& onSuccess);
    void ProcessClose();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    void ReadParams();
    void RecordSignIn(const std::string& path) const;
};

}  // namespace game
