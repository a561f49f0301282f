#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The envelope page ("ALertUI/UserRedEnvelopeUI"). Opened with the text "0" it shows the new player's
// single envelope; with "1" the two envelopes of a finished floor: an ordinary one and one behind a
// rewarded video. Tapping an envelope closes the page and asks for the red-packet dialog of the kind.
class UserRedEnvelopeUI : public UIWindow {
public:
    static inline const std::string DialogPath = "ALertUI/UserRedEnvelopeUI";
    static constexpr int kRewardAdId = 1000035;
    static constexpr int kNativeAdId = 1000260;

    // Set in the template.
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::Image> lightImageNew;
    std::shared_ptr<engine::Sprite> btnOpenSprite;        // the video envelope's open sprite
    std::shared_ptr<engine::Sprite> btnOpenNoViewSprite;  // the single envelope's, without the video mark
    // The envelope buttons: the ordinary one and the single one call RedEnvelopeTopClick, the video one
    // RedEnvelopeBottomClick.
    engine::Ref<engine::Button> btnOrdinaryEnvelope;
    engine::Ref<engine::Button> btnVideoEnvelope;
    engine::Ref<engine::Button> btnOneEnvelope;

    int _type = 0;  // 0: new player's envelope, 1: a floor's envelopes
    engine::Ref<engine::SceneObject> twoRedContainer;
    engine::Ref<engine::SceneObject> oneRedContainer;
    engine::Ref<engine::SceneObject> textViewVideo;
    engine::Ref<engine::Image> btnOpenRedPacketImage;
    engine::Ref<engine::Text> oneRedTip1Text;
    engine::Ref<engine::Text> oneRedTip2Text;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> oneRedBtnOpenRedPacketImage;

    void Describe(engine::FieldVisitor& v) override;

    void OnShow() override;
    void OnClose(bool back) override;

    // The ordinary envelope (and the single envelope): no video.
    void RedEnvelopeTopClick();
    // The video envelope: the rewarded video first; the dialog follows when the ad closes.
    void RedEnvelopeBottomClick();
    // Closes the page and asks for the red-packet dialog; after the video (doub) no doubling by video is
    // offered there.
    void AddReward(bool doub);
    void OnCloseBtnClick();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    int FloorLevel() const;  // the latest floor: NextFloorIndex - 1
};

}  // namespace game
