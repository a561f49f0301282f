/*
 * Draws a floor's content picture and one decoration sprite for each step the floor has reached,
 * once with sprite renderers and once with UI images. RefreshUI in both classes sets the base
 * picture and hands three callbacks to DrawLevels, which turns the content's levelInfo into a
 * running entry number. Entries that fit imageList reuse its objects, further ones are cloned from
 * the hidden "Temp" child by a delayed routine, and spare objects are hidden, not destroyed. A
 * position in the list therefore stands for the same entry number from one refresh to the next.
 */
#include "game/tower/FloorLevelIcon.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "game/platform/ABHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/GameManager.h"

namespace game {

std::vector<std::pair<int, int>> ParseFloorLevelInfo(const std::string& levelInfo) {
    std::vector<std::pair<int, int>> entries;
    size_t start = 0;
    // The bound is <= so that a text ending in ';' still yields its last, empty entry, which has
    // no colon and is dropped. "1:2;3:1" gives {1,2} and {3,1}; an empty text gives no entries.
    while (start <= levelInfo.size()) {
        size_t end = levelInfo.find(';', start);
        if (end == std::string::npos) end = levelInfo.size();
        std::string_view entry(levelInfo.data() + start, end - start);
        size_t colon = entry.find(':');
        if (colon != std::string_view::npos) {
            auto level = engine::Format::ParseInt(entry.substr(0, colon));
            auto count = engine::Format::ParseInt(entry.substr(colon + 1));
            if (level && count) entries.emplace_back(static_cast<int>(*level), static_cast<int>(*count));
        }
        start = end + 1;
    }
    return entries;
}

namespace {

std::shared_ptr<engine::Sprite> Decoration(const std::string& icon, int level, int index) {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GetFloorLevelIndexSprite(icon, level, index) : nullptr;
}

std::shared_ptr<engine::Sprite> ContentPicture(int contentId) {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GeFloorSprite(contentId) : nullptr;
}

// The shared drawing rule. Show(i, sprite) shows entry i; Hide(i) hides it; Create starts a delayed one.
template <class Show, class Hide, class Create>
void DrawLevels(const FloorData& d, int size, Show show, Hide hide, Create create) {
    auto content = BuildGameLogic::Instance().GetFloorContentData(d.floorContentID);
    // With the level-up feature switched off the floor is drawn as level 5, whatever d.level
    // holds.
    int effective = ABHelper::EnableBuildingLevelUp() ? d.level : 5;
    int i = 0, pending = 0;
    if (content && !content->levelInfo.empty()) {
        for (auto [level, count] : ParseFloorLevelInfo(content->levelInfo)) {
            // Stops at the first entry above the floor's level, so levelInfo must list its levels
            // in rising order. With "1:2;3:1" and level 2, two decorations are drawn; at level 3
            // all three are.
            if (effective < level) break;
            for (int index = 1; index <= count; ++index) {
                if (i < size) {
                    show(i, Decoration(content->icon, level, index));
                } else {
                    ++pending;
                    // pending already counts this one, so the first four creations get factor 0,
                    // the fifth to ninth factor 1, and so on. That spreads the cloning over time.
                    create(content->icon, level, index, pending / 5);
                }
                ++i;
            }
        }
    }
    // A reused icon may have shown a floor with more decorations; the slots beyond this floor's
    // entries are switched off here.
    for (int k = i; k < size; ++k) hide(k);
}

}  // namespace

// ---- FloorLevelIconRenderer ----

void FloorLevelIconRenderer::Awake() {
    rootTran = Owner()->FindChild("Root");
    itemTemp = Owner()->FindChild("Temp");
    rootImage = Owner()->GetComponent<engine::SpriteRenderer>();
    if (itemTemp) itemTemp->SetActive(false);
}

void FloorLevelIconRenderer::RefreshUI(const FloorData& d) {
    // Creations still waiting from an earlier refresh are dropped; this refresh asks again.
    StopAllRoutines();
    if (rootImage) rootImage->sprite = ContentPicture(d.floorContentID);
    DrawLevels(
        d, static_cast<int>(imageList.size()),
        [this](int i, std::shared_ptr<engine::Sprite> sprite) {
            if (!imageList[i]) return;
            imageList[i]->Owner()->SetActive(true);
            imageList[i]->sprite = std::move(sprite);
        },
        [this](int i) {
            if (imageList[i]) imageList[i]->Owner()->SetActive(false);
        },
        [this](const std::string& icon, int level, int index, int t) { CreateImage(icon, level, index, t); });
}

void FloorLevelIconRenderer::CreateImage(const std::string& icon, int level, int index, int delayFactor) {
    // An inactive object starts no routine, so its missing decorations wait for a RefreshUI made
    // while it is active.
    if (Owner()->ActiveInHierarchy()) StartRoutine(DelayedCreate(icon, level, index, delayFactor));
}

// icon is taken by value because the routine outlives the call: a reference to the content's
// string could dangle after the wait.
engine::Routine FloorLevelIconRenderer::DelayedCreate(std::string icon, int level, int index,
                                                      int delayFactor) {
    co_await engine::Wait(static_cast<float>(delayFactor) * engine::Time::DeltaTime());
    if (!itemTemp || !rootTran) co_return;
    engine::SceneObject* o = engine::SceneObject::Instantiate(itemTemp.Get(), rootTran.Get());
    o->GetTransform()->SetLocalPosition({0, 0, 0});
    o->GetTransform()->SetLocalScale(1.0f);
    o->SetActive(true);
    auto* r = o->GetComponent<engine::SpriteRenderer>();
    if (!r) r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = Decoration(icon, level, index);
    imageList.emplace_back(r);
    // Uses the size after the append, so the first clone gets order 1 and the second 2, following
    // the list.
    r->sortingOrder = static_cast<int>(imageList.size());
}

// ---- FloorLevelIcon ----

void FloorLevelIcon::Awake() {
    rootTran = Owner()->FindChild("Root");
    itemTemp = Owner()->FindChild("Temp");
    rootImage = Owner()->GetComponent<engine::Image>();
    if (itemTemp) itemTemp->SetActive(false);
}

void FloorLevelIcon::RefreshUI(const FloorData& d) {
    // Without this, routines left from the previous refresh would append their clones as well, and
    // decorations would appear twice.
    StopAllRoutines();
    if (rootImage) rootImage->SetSprite(ContentPicture(d.floorContentID));
    DrawLevels(
        d, static_cast<int>(imageList.size()),
        [this](int i, std::shared_ptr<engine::Sprite> sprite) {
            if (!imageList[i]) return;
            imageList[i]->Owner()->SetActive(true);
            imageList[i]->SetSprite(std::move(sprite));
        },
        [this](int i) {
            if (imageList[i]) imageList[i]->Owner()->SetActive(false);
        },
        [this](const std::string& icon, int level, int index, int t) { CreateImage(icon, level, index, t); });
}

void FloorLevelIcon::CreateImage(const std::string& icon, int level, int index, int delayFactor) {
    if (Owner()->ActiveInHierarchy()) StartRoutine(DelayedCreate(icon, level, index, delayFactor));
}

engine::Routine FloorLevelIcon::DelayedCreate(std::string icon, int level, int index, int delayFactor) {
    co_await engine::Wait(static_cast<float>(delayFactor) * engine::Time::DeltaTime());
    if (!itemTemp || !rootTran) co_return;
    engine::SceneObject* o = engine::SceneObject::Instantiate(itemTemp.Get(), rootTran.Get());
    o->GetTransform()->SetLocalPosition({0, 0, 0});
    o->GetTransform()->SetLocalScale(1.0f);
    o->SetActive(true);
    auto* image = o->GetComponent<engine::Image>();
    if (!image) image = o->AddComponent<engine::Image>();
    image->SetSprite(Decoration(icon, level, index));
    // Appended so that the next RefreshUI counts the object in its size and reuses it instead of
    // cloning again.
    imageList.emplace_back(image);
}

}  // namespace game
