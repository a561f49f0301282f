/*
 * Requests a rewarded video and guards it with a shared flag: Show raises it, and either answer
 * lowers it before its follow-up runs, so that follow-up may call Show again.
 */
#include "game/tower/DialogRewardAd.h"

#include "game/features/NoticeUI.h"
#include "game/platform/AdsHelper.h"

namespace game {

bool DialogRewardAd::Show(int placement, std::function<void()> onClose) {
    if (*pending_) return false;
    *pending_ = true;
    std::shared_ptr<bool> pending = pending_;
    AdsHelper::ShowRewardAd(
        placement, {},
        [pending] {
            *pending = false;
            NoticeUI::ShowVideoNotReady();
        },
        {},
        [pending, onClose = std::move(onClose)] {
            *pending = false;
            if (onClose) onClose();
        });
    return true;
}

}  // namespace game
