/*
 * Runs the lucky wheel dialog: a button tap settles the prize first, then the wheel turns to the
 * sector of that prize, and the result dialog opens. The prize comes from a local coin outcome, a
 * red packet claim or a lottery draw, and each path ends in StartTurnTable or, on failure, in
 * EndRequest. The flag isRequesting covers the server calls and isShowing the spin up to the
 * result; while either is set, taps are ignored. The fields tableReward and rewardNum carry the
 * outcome from the draw to the result dialog.
 */
#include "game/features/BuildSpecialAwardAlertUI.h"

#include <optional>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/cash/CashController.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SelfCall.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/net/ApiException.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/Observable.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"

namespace game {

// The flag travels as the dialog's parameter and OnShow reads it back as a bool; a value of
// another type would be taken as true there.
void BuildSpecialAwardAlertUI::Show(bool isSpecialFloor) {
    UIManager::GetInstance().ShowDialog(DialogId, isSpecialFloor, true);
}

SpecialTableReward BuildSpecialAwardAlertUI::CheckTurnTableReward(const std::string& kind,
                                                                  const std::string& award_type) {
    if (kind == LotteryPrize::KIND_AMOUNT) return SpecialTableReward::redPacket;
    if (kind == LotteryPrize::KIND_FRAGMENT) {
        if (award_type == "tv") return SpecialTableReward::xiaomiTVFragment;
        if (award_type == "mobile") return SpecialTableReward::huaweiP40Fragment;
    }
    // Also the answer for an unknown kind, and for a fragment whose award_type is neither "tv" nor
    // "mobile".
    return SpecialTableReward::coin;
}

// The number returned is a position on the wheel, which StartTurnTable turns into an angle; a
// change to the wheel's picture has to be matched here.
int BuildSpecialAwardAlertUI::SectorOf(SpecialTableReward reward) {
    switch (reward) {
        case SpecialTableReward::redPacket:
            return 4;
        case SpecialTableReward::huaweiP40:
            return 1;
        case SpecialTableReward::xiaomiTV:
            return 5;
        case SpecialTableReward::huaweiP40Fragment:
            return 6;
        case SpecialTableReward::xiaomiTVFragment:
            return 3;
        case SpecialTableReward::coin:
            return engine::Random::Range(0, 2) == 0 ? 2 : 5;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return 2;
}

int BuildSpecialAwardAlertUI::TopFloorLevel() {
    auto top = BuildGameLogic::Instance().TopFloorInBusiness();
    // 0 means that no floor is in business; it goes into the usage records and the red packet
    // claim like any other level.
    return top ? top->floorIndex : 0;
}

void BuildSpecialAwardAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
}

void BuildSpecialAwardAlertUI::InitUIComponents() {
    engine::SceneObject* root = Owner();
    btnClose = FindComponent<engine::Button>(root, "Panel/CloseBtn");
    confirmBtnVideo = FindComponent<engine::Button>(root, "Panel/ConfirmBtnVideo");
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    normalBtn = FindComponent<engine::Button>(root, "Panel/NormalBtn");
    specialBtnVideo = FindComponent<engine::Button>(root, "Panel/SpecialBtnVideo");
    turnTableRect = FindComponent<engine::RectTransform>(root, "Panel/TurnTable");
    BindClick(btnClose, this, &BuildSpecialAwardAlertUI::OnBtnCloseClick);
    // The two free buttons share one handler and the two video buttons the other, so the layouts
    // of RefreshUI differ in what is shown, not in what a tap does.
    BindClick(confirmBtn, this, &BuildSpecialAwardAlertUI::OnNormalBtnClick);
    BindClick(normalBtn, this, &BuildSpecialAwardAlertUI::OnNormalBtnClick);
    BindClick(confirmBtnVideo, this, &BuildSpecialAwardAlertUI::OnBtnConfirmClick);
    BindClick(specialBtnVideo, this, &BuildSpecialAwardAlertUI::OnBtnConfirmClick);
}

void BuildSpecialAwardAlertUI::OnShow() {
    // The pointer form of any_cast gives null instead of throwing when the parameter is absent or
    // no bool.
    const bool* flag = std::any_cast<bool>(&paramData);
    isSpecialFloor = flag ? *flag : true;
    isRequesting = false;
    isShowing = false;
    canBack = true;  // a draw of an earlier showing switched it off
    RefreshUI();
    if (engine::RectTransform* wheel = turnTableRect.Get()) {
        // A tween left from an earlier spin would go on turning the wheel after the reset to 0.
        engine::TweenManager::Kill(wheel);
        wheel->SetLocalEulerAngles({0, 0, 0});
    }
    Usager::Record("Build_Lucky_Show", {KeyValuePairExt::Paired("level", std::to_string(TopFloorLevel()))});
}

void BuildSpecialAwardAlertUI::RefreshUI() {
    // The list holds the buttons of this showing, which StartTurnTable hides later; without
    // clearing, those of earlier showings would pile up.
    useButtons.clear();
    const bool abOn = ABHelper::EnableBuildingSpeicalRewardType();
    // With the reward type enabled, 2 floors in business give the single free button and 3 give
    // the free and the video button side by side. With it disabled only the video button is shown.
    const bool twoButtons = abOn && BuildGameLogic::Instance().GetInBusinessFloorCount() > 2;
    SetShown(normalBtn, twoButtons);
    SetShown(specialBtnVideo, twoButtons);
    SetShown(confirmBtn, abOn && !twoButtons);
    SetShown(confirmBtnVideo, !abOn);
    if (!abOn) {
        useButtons.push_back(confirmBtnVideo);
    } else if (twoButtons) {
        useButtons.push_back(normalBtn);
        useButtons.push_back(specialBtnVideo);
    } else {
        useButtons.push_back(confirmBtn);
    }
    SetShown(btnClose, true);
    for (const auto& button : useButtons) SetShown(button, true);
}

void BuildSpecialAwardAlertUI::RecordClick(const std::string& btn) const {
    Usager::Record("Build_Lucky_Click", {KeyValuePairExt::Paired("level", std::to_string(TopFloorLevel())),
                                         KeyValuePairExt::Paired("btn", btn)});
}

void BuildSpecialAwardAlertUI::OnBtnCloseClick() {
    // The button is hidden only once the spin starts, so this check is what blocks closing while a
    // request is under way.
    if (isRequesting || isShowing) return;
    RecordClick("giveup");
    UIManager::GetInstance().CloseDialog(DialogId);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE);
}

void BuildSpecialAwardAlertUI::OnBtnConfirmClick() {
    if (isRequesting || isShowing) return;
    // DoDraw is handed over as a callback, so the tap itself sends no lottery request.
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {},
                            SelfCall(this, &BuildSpecialAwardAlertUI::DoDraw));
    RecordClick("AD");
}

void BuildSpecialAwardAlertUI::OnNormalBtnClick() {
    // A second tap while a draw or a spin runs would play a second draw.
    if (isRequesting || isShowing) return;
    RecordClick("free");
    // A number above 50 asks the server for a prize; 50 or less gives the coin prize at once,
    // without a request.
    if (engine::Random::Range(0, 100) > 50) {
        DoDraw();
    } else {
        CoinGetReward();
    }
}

void BuildSpecialAwardAlertUI::CoinGetReward() {
    tableReward = SpecialTableReward::coin;
    rewardNum = 0;  // the coin prize is the shop's, not an amount of this outcome
    StartTurnTable();
}

void BuildSpecialAwardAlertUI::DoDraw() {
    // Checked again because the ad's callback enters here without passing the check of a tap
    // handler at that moment.
    if (isRequesting || isShowing) return;
    canBack = false;
    isRequesting = true;
    // The answer may arrive after the dialog is gone; the callback therefore holds a Ref and tests
    // it before touching a member.
    engine::Ref<BuildSpecialAwardAlertUI> self(this);
    LotteryApi::QueryInfo([self](bool success, std::optional<LotteryPageInfo> info, const Rx::Error&) {
        if (!self) return;
        if (!success || !info) {
            self->EndRequest();
            return;
        }
        // The lottery is played only with a free draw left and a period count not above the limit;
        // a count equal to the limit still plays. Otherwise the red packet takes its place. The
        // flag isRequesting stays set across the second request.
        if (info->period_total_draw_num > kPeriodDrawLimit || info->free_draw <= 0) {
            self->RedPacketBranch();
        } else {
            self->PrizeBranch();
        }
    });
}

void BuildSpecialAwardAlertUI::RedPacketBranch() {
    tableReward = SpecialTableReward::redPacket;
    engine::Ref<BuildSpecialAwardAlertUI> self(this);
    bool sent = RedPacketApi::GotRedPacketUnlockFloorLevel(
        TopFloorLevel(), true, [self](bool success, std::optional<GotRedPacketLevelResp> resp) {
            if (!self) return;
            if (!success || !resp) {
                self->EndRequest();  // nothing was won: no cash win of 0 yuan
                return;
            }
            // StartTurnTable sets isShowing within this same call, so no tap can slip in between
            // the two flags.
            self->isRequesting = false;
            // The amount arrives in hundredths: 150 becomes 1.5.
            self->rewardNum = static_cast<float>(resp->incr_amount) / 100.0f;
            self->StartTurnTable();
        });
    // Dropped while a claim of its kind is in flight: it never answers.
    if (!sent) EndRequest();
}

void BuildSpecialAwardAlertUI::PrizeBranch() {
    engine::Ref<BuildSpecialAwardAlertUI> self(this);
    LotteryApi::Play([self](bool success, std::optional<LotteryPlayResult> result, const Rx::Error& error) {
        if (!self) return;
        // A successful answer without a prize is treated as a failure, so the wheel does not spin
        // for nothing.
        if (!success || !result || !result->prize) {
            self->EndRequest();
            const auto* refusal = error.As<ApiException>();
            // Only this refusal closes the dialog; after other failures it stays open and its
            // buttons work again.
            if (refusal && refusal->errorCode == LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH)
                UIManager::GetInstance().CloseDialog(DialogId);
            return;
        }
        self->isRequesting = false;
        const LotteryPrize& prize = *result->prize;
        self->tableReward = CheckTurnTableReward(prize.kind, prize.award_type);
        // The test uses the mapped reward, so a prize of unknown kind, which is mapped to coin,
        // also drops its award_num.
        self->rewardNum = self->tableReward == SpecialTableReward::coin ? 0.0f : prize.award_num;
        self->StartTurnTable();
        CashController::GetInstance().QueryCashWithdrawInfo();
    });
}

// Puts the dialog back as it was before the draw. The buttons need no attention, as they are
// hidden only when a spin starts.
void BuildSpecialAwardAlertUI::EndRequest() {
    isRequesting = false;
    canBack = true;
}

void BuildSpecialAwardAlertUI::StartTurnTable() {
    isShowing = true;
    canBack = false;  // a spin always ends in its result
    SetShown(btnClose, false);
    for (const auto& button : useButtons) SetShown(button, false);
    const int sector = SectorOf(tableReward);
    // Each sector is 60 degrees wide and the stop is drawn at random within it: sector 4 gives 150
    // to 210, less 720 is -570 to -510. The 720 is two whole turns, so it changes the way
    // travelled but not the resting place.
    const float z = engine::Random::Range(60.0f * static_cast<float>(sector) - 90.0f,
                                          60.0f * static_cast<float>(sector) - 30.0f) -
                    720.0f;
    engine::RectTransform* wheel = turnTableRect.Get();
    // The outcome is already settled, so without a wheel the result still opens. Returning alone
    // would leave isShowing set, the buttons hidden and the dialog stuck.
    if (!wheel) {
        OpenResultLater();
        return;
    }
    engine::TweenManager::Kill(wheel);
    engine::Ref<BuildSpecialAwardAlertUI> self(this);
    // Two turns of 1 second and a last one of 4 seconds make 6 seconds; the result follows only
    // from OnComplete.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalRotate(wheel, {0, 0, -360}, 1.0f, engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(2))
        .Append(engine::Tweens::LocalRotate(wheel, {0, 0, z}, 4.0f, engine::RotateMode::FastBeyond360))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->OpenResultLater();
        });
}

void BuildSpecialAwardAlertUI::OpenResultLater() {
    // The stopped wheel stays in view for half a second; isShowing remains set until OpenResult
    // runs.
    DelayUtils::StartDelaySafely(SelfCall(this, &BuildSpecialAwardAlertUI::OpenResult), 0.5f);
}

void BuildSpecialAwardAlertUI::OpenResult() {
    isShowing = false;
    UIManager& ui = UIManager::GetInstance();
    // The wheel dialog closes before the result opens, so the two are not stacked.
    ui.CloseDialog(DialogId);
    ParamMap param{{"table_reward", tableReward}, {"reward_num", rewardNum}};
    ui.ShowDialog(BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD_RESULT, param, true);
}

}  // namespace game
