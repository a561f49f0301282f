#include "game/tower/DialogRewardAd.h"

#include "game/features/NoticeUI.h"
#include "game/platform/AdsHelper.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

bool DialogRewardAd::Show(int placement, std::function<void()> onClose) {
    if (*pending_) return false;
    *pending_ = true;
    std::shared_ptr<bool> pending = pending_;
    AdsHelper::ShowRewardAd(
        placement, {},
        [pending] {
            *pending = false;
            NoticeUI::ShowNotice(BuildGameDefine::TEXT_ID_VIDEO_NOT_READY_TITLE,
                                 BuildGameDefine::TEXT_ID_VIDEO_NOT_READY);
        },
        {},
        [pending, onClose = std::move(onClose)] {
            *pending = false;
            if (onClose) onClose();
        });
    return true;
}

}  // namespace game
