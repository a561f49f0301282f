#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lottery/LotteryRecords.h"
#include "game/net/Observable.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UICornerImage;

// One prize slot of the draw's ring; its background colour marks the highlight.
class LotteryPlayItem : public engine::Component {
public:
    engine::Ref<UICornerImage> bgImage;
    engine::Ref<engine::Image> contentImage;
    engine::Ref<engine::Text> titleText;
    std::optional<LotteryItem> itemData;
    engine::Color selColor = engine::Color::FromHex("#ffdb39").value_or(engine::Color::White());

    // Keeps the prize, downloads its picture only while the slot has none, shows its name, unhighlights.
    void UpdateItem(const LotteryItem& item);
    void SetSelected(bool selected);
    // The prize's site id; 0 without a prize.
    int GetSiteId() const;

    void Describe(engine::FieldVisitor& v) override;
};

// The draw of the lottery page: a ring of prize slots and a play button that draws, offers the
// good-luck card, plays a video for an extra chance, or explains why no draw is possible. While the
// draw request runs a highlight runs round the ring and lands on the slot the server drew.
// A draw that fails lands nowhere: a refusal for lack of chances opens the no-chance tip, any other
// failure a toast; only a drawn prize opens its dialog (or the thanks tip). A page closed mid-spin
// stops the lights and still opens the drawn outcome, at once or when the answer comes.
class LotteryPlayView : public engine::Component {
public:
    static constexpr float kSlowStep = 0.15f;
    static constexpr float kFastStep = 0.05f;
    static constexpr int kFastLaps = 2;

    engine::Ref<engine::Animator> bgAnimator;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::RectTransform> playTopImage;
    std::vector<engine::Ref<LotteryPlayItem>> slotItems;  // set in the template, in ring order
    engine::Ref<LotteryPlayItem> lastItem;
    bool isRotating = false;
    bool isRequestResult = false;
    std::optional<LotteryPlayResult> playResult;
    std::vector<LotteryItem> itemDatas;
    std::optional<LotteryPageInfo> lotteryInfo;
    std::string source;

    void UpdatePlayView(const LotteryPageInfo& info, const std::string& source);
    void UpdateStartButtonState();
    void PlayButtonClick();
    void StartPlay();
    void SetPlayEnd();
    void SetItemState(LotteryPlayItem* item);
    // The draw failed (no result is coming).
    bool RequestFailed() const { return requestFailed_; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    engine::Routine Spin();
    void Select(size_t index);
    void OnPlayAnswer(bool ok, const std::optional<LotteryPlayResult>& result, const Rx::Error& error);
    // The slot of the drawn site, else -1; the first slot of the thanks site, else -1.
    int FinishIndex() const;
    int ThanksIndex() const;
    // What the draw's answer opens: the prize's dialog when it has a slot, else the thanks tip.
    void OpenOutcome(int finish);
    void OpenPendingOutcomeLater();
    void OpenPendingOutcome();

    bool requestFailed_ = false;
    bool outcomePending_ = false;  // the page closed before this draw landed
};

// The name of a draw status, as the usage events record it ("HAS_CHANCE").
std::string DrawStatusName(DRAW_STATUS status);

}  // namespace game
