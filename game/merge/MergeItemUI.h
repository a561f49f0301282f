#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIMoudle.h"
#include "game/merge/MergeItemData.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OpenBoxClound;

// The view of one board item (a worker with picture and level, a box or a red envelope) inside its
// slot; it carries the flags the board input obeys and shows a merge hint while an equal worker is
// dragged.
class MergeItemUI : public UIMoudle {
public:
    static constexpr float StationAlpha = 0.45f;

    std::shared_ptr<MergeItemData> data;  // the model's own record
    // Set in the template.
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemLevelTxt;
    engine::Ref<engine::Image> wireframe_image;
    engine::Ref<engine::SceneObject> levelTip;
    engine::Ref<engine::SceneObject> go_giftbox;  // child n: the picture of box ID n
    engine::Ref<engine::SceneObject> go_item;
    engine::Ref<engine::SceneObject> go_red;  // child 1: the envelope picture

    // May be dragged; may be a merge or swap target; a tap recalls it from its station.
    bool Movable = false;
    bool Mergable = false;
    bool Recallable = false;

    void SetData(std::shared_ptr<MergeItemData> d);
    void RefreshUI();
    void SetLevelTipVisible(bool visible);
    int IndexFromData() const;
    bool OnStation() const { return data && data->OnStation; }
    void HideAll();
    // Hides the box picture and plays the cloud; the callback runs at its end.
    void PlayOpenBoxAnimation(std::function<void()> doneCallback);
    // Hides everything and plays the cloud.
    void PlayCloudAnimation(std::function<void()> doneCallback);
    void StopIconAnim();
    void StartIconAnim();

    void OnBeginDrag(const EventManager::Sender& sender, const EventArgs* args);
    void OnEndDrag(const EventManager::Sender& sender, const EventArgs* args);
    void OnWorkerChanged(const EventManager::Sender& sender, const EventArgs* args);

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override {}
    void DestroyUIComponents() override;
    void Start() override;

private:
    void Wobble(engine::SceneObject* picture);

    engine::Ref<OpenBoxClound> openCloud;
    engine::Ref<engine::Animator> itemIconAnim;
};

}  // namespace game
