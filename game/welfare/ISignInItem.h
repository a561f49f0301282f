#pragma once

#include <functional>

#include "game/redpacket/CommonInfo.h"

namespace game {

// A day of the sign-in list.
class ISignInItem {
public:
    virtual ~ISignInItem() = default;
    virtual void BindData(SignInfoDetail detail, std::function<void(SignInfoDetail)> onItemClick) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace game
