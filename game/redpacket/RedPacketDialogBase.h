#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// What the two red-packet dialogs share: a first page with the open button and a detail page with the
// amount. The dialog plays the rewarded ad, sends the kind's claim, shows the amount in yuan, and when it
// closes after a paid claim announces it on "Event:GotRedPacketSuccess". The two classes differ only in
// the small hooks at the end.
//
// A claim the server pays after the dialog closed (or while it shows a later packet) is still announced,
// once, at the moment the answer arrives; a claim the server client drops (one of the same kind is still
// in flight) ends the busy state at once.
class RedPacketDialogBase : public UIWindow {
public:
    using RedPacketType = RedPacketController::RedPacketType;
    using Action = std::function<void()>;

    static constexpr int kNativeAdId = 1000260;
    static constexpr int kDefaultRewardAdId = 1000126;
    static inline const std::string kDefaultBtnPacketText = "已存入我的钱包>";

    // Widgets, bound by name in InitUIComponents (or set in the template where noted).
    engine::Ref<engine::Text> noVideoBtText;  // label of the got-it button
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnOpenRedPacket;
    engine::Ref<engine::Image> btnOpenRedPacketImage;
    engine::Ref<engine::Text> msgOpenRedPacket;
    engine::Ref<engine::Text> msgOpenRedPacketTop;
    engine::Ref<engine::SceneObject> detailContainer;
    engine::Ref<engine::RectTransform> bgMiddle;
    engine::Ref<engine::SceneObject> videoAdContainer;
    engine::Ref<engine::SceneObject> noVideoContainer;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> sloganText;
    engine::Ref<engine::Button> btnPacket;
    engine::Ref<engine::Text> btnPacketText;
    engine::Ref<engine::Button> btnGot;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnDetailClose;
    engine::Ref<engine::Button> laterButton;  // always hidden

    // The packet shown (parameters).
    RedPacketType type = RedPacketType::NewUser;
    std::string msgContentTop;
    std::string msgContent;
    int grade = 0;
    std::optional<std::string> day;
    bool isResign = false;
    bool enableDoubleView = false;
    int amountConfig = 0;
    bool enableMyPacketClick = true;
    std::string btnPacketTextContent = kDefaultBtnPacketText;
    int adRewardTu = kDefaultRewardAdId;

    // The claim of this showing.
    bool IsGotRedPacketSuccess = false;
    int GotRedPacketReward = 0;  // fen
    bool IsProcessGotRedPacketRequest = false;

    // Set in the template.
    engine::Ref<engine::RectTransform> adArea;            // where the native ad lies over the detail page
    std::shared_ptr<engine::Sprite> btnOpenSprite;        // open button with the video mark
    std::shared_ptr<engine::Sprite> btnOpenNoViewSprite;  // without it
    engine::Ref<engine::Button> btnOpenBottom;            // the free open (no video), if the layout has one

    bool guideRed = false;  // opened in the guide's merge-worker step
    bool EnableOpenBtnVideoCache = true;

    void Describe(engine::FieldVisitor& v) override;

    void OnShow() override;
    void OnClose(bool back) override;

    void ControlPacketUI(bool isDetailOutside, int reward, bool isHalve);
    bool EnableOpenBtnVideo() const;
    bool NeedToCash() const;
    bool IsDetailFirstPage() const { return IsDetailFirstKind(type); }

    // The usage records of each moment of a showing, for its kind: shown (first page), open shown
    // (the amount page), the open button, the double, the close button, and every close (claimed or not;
    // `back` for the system's back key).
    void RecordShown();
    void RecordPacketOpenShow();
    void RecordOpenClick();
    void RecordDouble();
    void RecordCloseButton();
    void RecordClosing(bool back, bool claimed);
    // Those moments, each kind's records of them kept in one table.
    enum class UsageMoment;
    void ShowAd();
    void HasAdShowAd();
    void ControlBtnOpenRedPacketAnimation(bool enable);
    void ControlVideoAdText(bool enable);

    void OnBtnOpenRedPacket();
    void OnBtnOpenRedPacketBottom();
    void ProcessOpenRedPacket(bool needVideo, bool isDouble, bool isHalve, Action onSuccess);
    void ProcessAd(std::function<void(bool)> onSuccess);
    void ProcessGotRedPacketRequest(bool isDouble, bool isHalve, Action onSuccess);
    void OnProcessGotRedPacketResult(ClaimEnd end, int reward, bool isHalve, Action onSuccess);
    void ProcessDetailMyPacket();
    void ProcessClose();

    // The detail-page buttons and the close buttons.
    void OnBtnGot();
    void OnBtnVideo();
    void OnBtnCancel();
    void OnBtnCloseClick();

    // NewUser, FloorLevel and SignIn open on the detail page and are claimed from it.
    static bool IsDetailFirstKind(RedPacketType kind);
    // Grade and every kind numbered above SignIn: claimed from the first page, amount from the answer.
    static bool IsFirstPageKind(RedPacketType kind);

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

    // ---- What the two dialogs do differently ----
    // The template path the dialog closes by.
    virtual const std::string& DialogId() const = 0;
    virtual std::string SloganToCash() const = 0;
    virtual std::string SloganUnlock() const = 0;
    // "{0}" is the amount in yuan.
    virtual std::string AmountFormat() const = 0;
    virtual float BgMiddleStartY() const = 0;
    virtual float BgMiddleEndY() const = 0;
    // The my-packet button shows when the dialog is shown.
    virtual bool ShowsMyPacketButton() const = 0;
    // Binds the got-it label and the second later button.
    virtual void BindVariantWidgets() = 0;
    // HasAdShowAd does nothing while the dialog's object is inactive.
    virtual bool NativeAdNeedsActiveDialog() const = 0;
    // The double flag of the Bubble, Countdown and Energy claims.
    virtual bool SendsDoubleForCappedKinds() const = 0;

private:
    void ReadParams();
    // Sends the kind's claim; false when the server client dropped it (one of its kind is in flight).
    bool SendClaim(bool isDouble, bool isHalve, std::function<void(ClaimEnd end, int reward)> done);
    // The answer of a claim this showing no longer waits for (closed, or shown again since).
    void OnLateClaimResult(RedPacketType kind, ClaimEnd end, int reward, const Action& onSuccess);
    void AnnounceSuccess(RedPacketType kind, int reward);
    // "恭喜您的获得{0}元现金红包" for a claim of a first-page kind.
    static void ShowClaimToast(int reward);
    engine::Routine CloseNextFrame();

    std::string BuildSource() const;  // "nomal" with doubling offered, else "special"
    // Makes the records of this kind at that moment.
    void Record(UsageMoment moment, bool back = false) const;

    static bool InGuide();

    int showSerial_ = 0;      // counts the showings
    int claimSerial_ = 0;     // counts the claims sent
    int activeClaim_ = 0;     // the claim this showing waits for, 0 for none
    bool lateClaim_ = false;  // an onSuccess runs for a claim answered after its showing ended
};

}  // namespace game
