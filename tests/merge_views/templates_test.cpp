/*
 * Builds each dialog template of the board without going through the UI manager and checks that
 * the widgets its class refers to are bound. The log is cleared before the builds and must hold no
 * errors after them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Toggle.h"
#include "game/merge/AutoMergeAlertUI.h"
#include "game/merge/DoubleInComeAlertUI.h"
#include "game/merge/SpawnCoinNotEnoutnAlertUI.h"
#include "game/merge/UpgradeWorkerAlertUI.h"
#include "game/merge/WorkerAlertItem.h"
#include "game/merge/WorkerShopAlertUI.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

class TemplatesTest : public MergeViewsFixture {
protected:
    void SetUp() override { StartBoard(); }
};

// Every dialog template of the board builds with each widget its class names.
TEST_F(TemplatesTest, DialogTemplatesBuildWithTheirWidgets) {
    // Gives null when the template cannot be loaded, after noting the failure. ASSERT macros need
    // a function returning void, so EXPECT is used here.
    auto build = [&](const std::string& id) -> engine::SceneObject* {
        auto t = engine::Resources::Load<engine::Template>("UI/" + id);
        EXPECT_TRUE(t) << id;
        return t ? t->Instantiate(dialogRoot) : nullptr;
    };
    // Drops what starting the board logged, so that errors found at the end come from the
    // templates.
    h->Logs().Clear();

    auto* upgrade = build(game::UpgradeWorkerAlertUI::DialogId)->GetComponent<game::UpgradeWorkerAlertUI>();
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->bigIcon && upgrade->smallIcon && upgrade->bigLevel && upgrade->smallLevel);
    EXPECT_TRUE(upgrade->btnClose && upgrade->btnComfirm && upgrade->lightImage);
    EXPECT_EQ(upgrade->icons.size(), 3u);
    // The three pictures each start on a different frame, which takes at least three of them.
    EXPECT_GE(upgrade->animation_icon.size(), 3u);

    auto* shop = build(game::WorkerShopAlertUI::DialogId)->GetComponent<game::WorkerShopAlertUI>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->workItem && shop->coinText && shop->contentParent && shop->topImageRect &&
                shop->bottomImageRect);
    // The row has no template of its own here; it is the shop's workItem, which the shop copies
    // from.
    auto* row = shop->workItem->GetComponent<game::WorkerAlertItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->levelText && row->nameText && row->workerImage && row->profileImage && row->buyButton);
    EXPECT_TRUE(row->buyButtonImage && row->moneyIcon && row->adIcon && row->btnDefault && row->btnBlue);

    auto* coins =
        build(game::SpawnCoinNotEnoutnAlertUI::DialogId)->GetComponent<game::SpawnCoinNotEnoutnAlertUI>();
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->monoeyText && coins->tipToggle && coins->rewardButton && coins->closeButton);

    // Both dialogs are reached through their common BuffAlertUI type, so the id in their settings
    // is what tells them apart.
    for (const std::string& id : {game::AutoMergeAlertUI::DialogId, game::DoubleInComeAlertUI::DialogId}) {
        SCOPED_TRACE(id);
        auto* dialog = build(id)->GetComponent<game::BuffAlertUI>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetSettings().dialogId, id);
        EXPECT_TRUE(dialog->contentText && dialog->sureButton && dialog->lightImage && dialog->adImage);
        EXPECT_TRUE(dialog->panel && dialog->adArea && dialog->closeButton);
        EXPECT_TRUE(dialog->sureButton->Owner()->GetComponentInChildren<engine::Text>(true));
    }
    // Two frames let the new components run and log before the check.
    h->Frames(2);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(h->Logs().Errors().empty()) << h->Logs().Errors().front();
}

}  // namespace
}  // namespace merge_views_test
