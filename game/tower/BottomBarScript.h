#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The bottom bar of the main screen: the profit-cat share entry with today's profit (share-location
// switch on) or the rich-list entry, and the pop-up that announces a better rank, held back until no
// dialog is open. The share entry's own button calls ShareRedClick.
class BottomBarScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shareRed;
    engine::Ref<engine::SceneObject> rankObj;
    engine::Ref<engine::Text> shareMoney;
    float _timer = 0;
    bool needToShow = false;  // a rank pop-up waits for a free screen

    void OnRankingChange();
    // "¥{0}" with today's profit-cat amount in yuan.
    void OnRefreshCashProfitInfo();
    // Ignored during the guide; the profit-cat main page from "entry".
    void ShareRedClick();

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void ShowRankPopup();
};

}  // namespace game
