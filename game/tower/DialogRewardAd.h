#pragma once

#include <functional>
#include <memory>

namespace game {

// The rewarded video behind a dialog's button, one at a time: while a video has not answered yet,
// further taps start nothing, so a double tap (or faked ads) cannot grant twice. A failed video shows
// the video-not-ready notice; the reward runs when the video closes.
class DialogRewardAd {
public:
    // False, doing nothing, while the last video is still pending.
    bool Show(int placement, std::function<void()> onClose);
    bool Pending() const { return *pending_; }

private:
    // Shared with the ad's callbacks, which may answer after the dialog is gone.
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
};

}  // namespace game
