/*
 * Shows the whole rich list as folding rows, with the player's own entry repeated at the bottom.
 * OnPreShow removes the old rows, then OnShow builds new ones from the Ranking model and, when an
 * "index" parameter was passed, starts OpenToIndex to scroll there and unfold that row.
 * lastFoldItem links the rest: a click on another row folds it, and a purchase event refreshes it
 * from the model.
 */
#include "game/features/RankingDialogNew.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/RankingItemUINew.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

// Must stay equal to the "extra_source" text that RankingChangeAlertUI passes; with any other text
// the showing is counted as coming from "main".
constexpr const char* kChangeSource = "RankingChangeAlertUI";

Ranking& List() {
    return BuildGameLogic::Instance().ranking;
}

// "index" of a text map parameter, when it holds a whole number.
std::optional<int> IndexParam(const std::any& param) {
    auto text = ParamGet<std::string>(param, "index");
    if (!text) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character that does not fit, so "5a" yields 5 without an error
    // and only the end check rejects it. A number too large for int is reported through ec.
    if (ec != std::errc() || end != text->data() + text->size()) {
        engine::Log::Error("RankingDialogNew: the index '" + *text + "' is no number");
        return std::nullopt;
    }
    return value;
}

}  // namespace

void RankingDialogNew::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("rankingIcons", rankingIcons);
    v("rankingBGS", rankingBGS);
    v("rankingContent", rankingContent);
    v("myRank", myRank);
    v("btnClose", btnClose);
}

void RankingDialogNew::InitUIComponents() {
    BindClick(btnClose, this, &RankingDialogNew::BtnClose_OnClick);
    // The lambda holds this, so the listener is registered under this as its owner and
    // DestroyUIComponents removes it by the same key.
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_RANKING_BUY_REWARD, [this] { OnRankingRewarded(); }, this);
}

void RankingDialogNew::DestroyUIComponents() {
    EventManager::Instance().RemoveEventListeners(this);
}

void RankingDialogNew::OnPreShow() {
    if (engine::VerticalLayoutGroup* content = rankingContent.Get()) {
        engine::SceneObject* list = content->Owner();
        while (list->ChildCount() > 0) {
            engine::SceneObject* row = list->Child(0);
            // Detaching lowers ChildCount at once, so the loop ends even if the destruction itself
            // takes effect later.
            row->SetParent(nullptr);
            engine::SceneObject::Destroy(row);
        }
    }
    rankingItems.clear();
    lastFoldItem.Reset();
    if (GameManager* gm = GameManager::Instance()) gm->LoadRankingNeedAtlas();
}

void RankingDialogNew::OnShow() {
    FillList();
    Ranking& list = List();
    const bool fromChange = ParamGet<std::string>(paramData, "extra_source") == std::string(kChangeSource);
    Usager::Record("Ranking_Pop_Show", {KeyValuePairExt::Paired("source", fromChange ? "dialog" : "main"),
                                        KeyValuePairExt::Paired("rank", list.MyRank()),
                                        KeyValuePairExt::Paired("buy", list.RankingItemHasBuyed())});
    // Started after FillList, since OpenToIndex works on the rows in rankingItems.
    if (auto index = IndexParam(paramData)) StartRoutine(OpenToIndex(*index));
}

void RankingDialogNew::FillList() {
    Ranking& list = List();
    // Copies the vector but shares the items: changes to an entry show through here, while a new
    // order in the model does not until the next assignment.
    rankings = list.GetRanking();
    if (!rankingItem) rankingItem = ResManager::Instance().LoadTemplate(RowTemplate);
    engine::VerticalLayoutGroup* content = rankingContent.Get();
    if (!rankingItem || !content) {
        engine::Log::Error("RankingDialogNew: no row template at " + RowTemplate + " or no list");
    } else {
        for (size_t i = 0; i < rankings.size(); ++i) {
            engine::SceneObject* row = rankingItem->Instantiate(content->Owner());
            auto* item = row->GetComponent<RankingItemUINew>();
            if (!item) {
                engine::Log::Error("RankingDialogNew: the row template has no RankingItemUINew");
                break;
            }
            item->SetData(this, static_cast<int>(i) + 1, rankings[i], false);
            rankingItems.emplace_back(item);
        }
        // Lays the rows out now rather than in a later layout pass.
        if (engine::RectTransform* rect = content->Owner()->GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    if (RankingItemUINew* bottom = myRank.Get()) {
        int place = list.MyRank();
        // A player in last place without a top floor is shown at place 100 in the bottom row: with
        // 26 entries, place 26 becomes 100. The row inside the list and the usage event keep the
        // real place.
        if (place == static_cast<int>(rankings.size()) && !BuildGameLogic::Instance().TopFloor())
            place = kNoFloorPlace;
        bottom->SetData(this, place, list.MyRankItem(), true);
    }
}

void RankingDialogNew::RankItemFoldClick(RankingItemUINew* item) {
    // Ids are compared as well as pointers, so two rows of the same entry, such as the player's
    // list row and the bottom row, do not fold each other.
    RankingItemUINew* last = lastFoldItem.Get();
    if (last && last != item && last->data && item->data && last->data->id != item->data->id)
        last->FoldItem(true);
    lastFoldItem = item;
}

void RankingDialogNew::ScrollToIdxVertical(int idx) {
    engine::VerticalLayoutGroup* content = rankingContent.Get();
    if (!content) return;
    const float spacing = content->spacing;
    const float step = spacing + RankingItemUINew::kFoldedHeight;
    const float n = static_cast<float>(rankingItems.size());
    // The limit equals (n - 1) steps, which puts the last row at the top. With a height of 100, a
    // spacing of 10 and 26 rows, row 5 gives 550 and the limit is 26 x 110 - 100 - 10 = 2750. All
    // rows are counted as folded.
    const float y =
        std::min(static_cast<float>(idx) * step, n * step - RankingItemUINew::kFoldedHeight - spacing);
    content->Owner()->GetTransform()->SetLocalPosition({0, y, 0});
}

engine::Routine RankingDialogNew::OpenToIndex(int index) {
    co_await engine::Wait(kOpenDelay);
    ScrollToIdxVertical(index);
    // Checked after scrolling: for a player in last place of 26 the index is 26, so the list moves
    // to its end and no row unfolds.
    if (index < 0 || static_cast<size_t>(index) >= rankingItems.size()) co_return;
    if (RankingItemUINew* row = rankingItems[static_cast<size_t>(index)].Get()) {
        row->FoldItem(false);
        // Recorded here so that the next click on another row folds this one.
        lastFoldItem = row;
    }
}

void RankingDialogNew::OnRankingRewarded() {
    rankings = List().GetRanking();
    RankingItemUINew* last = lastFoldItem.Get();
    if (!last || !last->data) return;
    // sort is 1-based, so place 3 is element 2; an entry never sorted has 0 and is turned away by
    // the range check.
    const int at = last->data->sort - 1;
    if (at < 0 || static_cast<size_t>(at) >= rankings.size()) return;
    const auto& entry = rankings[static_cast<size_t>(at)];
    last->SetData(this, entry->sort, entry, false);
}

void RankingDialogNew::BtnClose_OnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void RankingDialogNew::OnClose(bool back) {
    Usager::Record("Ranking_Pop_Close", {KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
}

}  // namespace game
