// Every dialog path the game opens has its template, except the dialogs of features still to come,
// named below; the list shrinks as they land.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/io/Paths.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawActiveTipDialog.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/CashWithdrawRecordDialog.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/FreeWorkerAlertUI.h"
#include "game/features/GuideManager.h"
#include "game/features/NoticeUI.h"
#include "game/features/OffilineAlertUI.h"
#include "game/features/WorkerDiscoverAleartUI.h"
#include "game/framework/UIManager.h"
#include "game/merge/AutoMergeAlertUI.h"
#include "game/merge/DoubleInComeAlertUI.h"
#include "game/merge/SpawnCoinNotEnoutnAlertUI.h"
#include "game/merge/UpgradeWorkerAlertUI.h"
#include "game/merge/WorkerShopAlertUI.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/redpacket/RedCashPacketDialog.h"
#include "game/redpacket/RedCashValuePage.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketCoinDialog.h"
#include "game/redpacket/RedPacketDialog.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "game/redpacket/UserRedEnvelopeUI.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievementCompleteAlertUI.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/SignInRemindCloseDialog.h"
#include "game/welfare/TaskCompleteAlertUI.h"
#include "tests/game_wiring/WiringFixture.h"

namespace wiring {
namespace {

// Holds the addresses of the string constants, not copies. Taking an address reads nothing, so the
// table can be set up before the strings in other source files are constructed; the texts are
// first read when the test runs. The table is kept by hand: a new dialog constant is checked only
// once it is added here. Entries must not be null, since the loop dereferences them unchecked. Two
// entries may hold the same text, which merely gets checked twice.
const std::string* const kDialogPaths[] = {
    &game::BuildGameDefine::DIALOG_BUILD_GAME_RESULT,
    &game::BuildGameDefine::DIALOG_BUILD_GAME_CHOICE,
    &game::BuildGameDefine::DIALOG_BUILD_GAME_BONUS,
    &game::BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW,
    &game::BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER,
    &game::BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD,
    &game::BuildGameDefine::DIALOG_OFFLINE,
    &game::BuildGameDefine::ALERT_UI_UPGRADER_WORKER,
    &game::BuildGameDefine::ALERT_UI_GIFT_BOX,
    &game::BuildGameDefine::ALERT_UI_ACHIEVEMENT,
    &game::BuildGameDefine::ALERT_UI_ACHIEVEMENT_COM,
    &game::BuildGameDefine::DIALOG_RED_PACKET,
    &game::BuildGameDefine::DIALOG_RED_PACKET_NEW,
    &game::BuildGameDefine::DIALOG_RED_PACKET_COIN,
    &game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE,
    &game::BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW,
    &game::BuildGameDefine::DIALOG_SIGN_IN_REMIND_CLOSE,
    &game::BuildGameDefine::DIALOG_PERMISSION_DENIED,
    &game::BuildGameDefine::DIALOG_GIFT_REWARD,
    &game::BuildGameDefine::DIALOG_RANKING_REWARD,
    &game::BuildGameDefine::DIALOG_SPAWN_NOCOIN,
    &game::BuildGameDefine::DIALOG_GAME_EVENT,
    &game::BuildGameDefine::DIALOG_BUILD_NO_WORKER,
    &game::BuildGameDefine::DIALOG_EXIT_TIP,
    &game::BuildGameDefine::DIALOG_EXIT_CASH_TIP,
    &game::BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD,
    &game::BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD_RESULT,
    &game::BuildGameDefine::DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT,
    &game::BuildGameDefine::DIALOG_FLOOR_LEVEL_UP,
    &game::BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT,
    &game::BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI,
    &game::BuildGameDefine::DIALOG_INVESTMENT_REWARD_ALTET_UI,
    &game::BuildGameDefine::DIALOG_MY_SETTING_NEW,
    &game::BuildGameDefine::DIALOG_MY_SETTING_SWITCH,
    &game::BuildGameDefine::DIALOG_REALNAME_CERTIFICATION,
    &game::BuildGameDefine::DIALOG_FEEDBACK,
    &game::BuildGameDefine::DIALOG_POLICY_AGREE,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_MERGE_RESULT,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_CAT_CONVERT,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_LOCKED,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_UNLOCK,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_RESULT,
    &game::BuildGameDefine::DIALOG_CASH_PROFIT_INTRO,
    &game::BuildGameDefine::DIALOG_LOTTERY_VIEW,
    &game::BuildGameDefine::DIALOG_LOTTERY_EXCHANGE,
    &game::BuildGameDefine::DIALOG_LOTTERY_TIP,
    &game::BuildGameDefine::DIALOG_LOTTERY_GET_REWARD,
    &game::BuildGameDefine::DIALOG_LOTTERY_DRAW_REWARD,
    &game::BuildGameDefine::DIALOG_WITHDRAW_CASH_PAGE,
    &game::BuildGameDefine::DIALOG_CASH_WITHDRAW_INFO,
    &game::BuildGameDefine::DIALOG_CASH_WITHDRAW_RECORD,
    &game::BuildGameDefine::DIALOG_CASH_WITHDRAW_TIP,
    &game::BuildGameDefine::DIALOG_CASH_WITHDRAW_ACTIVE_TIP,
    &game::BuildGameDefine::DIALOG_WITHDRAW_CASH_ACTIVE_PAGE,
    &game::BuildGameDefine::DIALOG_RED_CASH_VALUE_PAGE,
    &game::BuildGameDefine::DIALOG_RED_CASH_VALUE_DIALOG,
    &game::BuildGameDefine::DIALOG_WELFARE_CENTER,
    &game::BuildGameDefine::DIALOG_WELFARE_FRAGMENT_NOT_ENOUGH,
    &game::BuildGameDefine::DIALOG_WELFARE_FRAGMENT_GET,
    &game::BuildGameDefine::DIALOG_WELFARE_GIFT_BOX,
    &game::BuildGameDefine::DIALOG_WELFARE_SIGN_SUCCESS,
    &game::BuildGameDefine::DIALOG_WELFARE_NEWER_REWARD,
    &game::BuildGameDefine::DIALOG_WELFARE_NEWER_GET_REWARD,
    &game::BuildGameDefine::DIALOG_WELFARE_RECROD,
    &game::BuildGameDefine::DIALOG_NOTICE,
    &game::BuildGameDefine::DIALOG_OVER_TURN_CARD,
    &game::UIManager::WorkerShopAlertUI,
    &game::UIManager::AutoMergeAlertUI,
    &game::UIManager::DoubleInComeAlertUI,
    &game::UIManager::UserRedEnvelopeUI,
    &game::UIManager::TaskCompleteUI,
    &game::UIManager::SupermanAlertUI,
    &game::CashController::DIALOG_CASH_WITHDRAW_RECORD,
    &game::GuideManager::DIALOG_USER_RED_ENVELOPE,
    &game::GuideManager::DIALOG_BUILD_GAME_RESULT,
    &game::AutoMergeAlertUI::DialogId,
    &game::DoubleInComeAlertUI::DialogId,
    &game::UpgradeWorkerAlertUI::DialogId,
    &game::WorkerShopAlertUI::DialogId,
    &game::SpawnCoinNotEnoutnAlertUI::DialogId,
    &game::FreeWorkerAlertUI::DialogId,
    &game::NoticeUI::DialogId,
    &game::OffilineAlertUI::DialogId,
    &game::PermissionDeniedDialog::DialogId,
    &game::WithdrawCashPage::DialogId,
    &game::WithdrawCashActivePage::DialogId,
    &game::CashWithdrawRecordDialog::DialogId,
    &game::CashWithdrawInfoDialog::DialogId,
    &game::CashWithdrawTipDialog::DialogId,
    &game::CashWithdrawActiveTipDialog::DialogId,
    &game::RedPacketNewDialog::DialogPath,
    &game::RedPacketDialog::DialogPath,
    &game::UserRedEnvelopeUI::DialogPath,
    &game::RedPacketBoxAnimateDialog::DialogPath,
    &game::RedPacketCoinDialog::DialogPath,
    &game::RedCashValuePage::DialogPath,
    &game::RedCashPacketDialog::DialogPath,
    &game::WorkerDiscoverAleartUI::DialogId,
    &game::WorkerDiscoverAleartUIAd::DialogId,
    &game::TaskCompleteAlertUI::DialogId,
    &game::AchievementAlertUI::DialogId,
    &game::AchievementCompleteAlertUI::DialogId,
    &game::SignInListDialog::DialogId,
    &game::SignInRemindCloseDialog::DialogId,

};

// Dialogs whose feature is not built yet, by feature. Remove an entry when its template lands.
const std::map<std::string, std::string> kNotBuiltYet = {};

bool HasTemplate(const std::string& id) {
    // A missing file or a directory of that name gives false, while a file system error that hides
    // the status throws and so fails the test. "UI/" must stay without a leading slash: joining an
    // absolute path with / would drop the assets folder on the left.
    return std::filesystem::is_regular_file(engine::Paths::Assets() / ("UI/" + id + ".json"));
}

// Checks the table and the exception map against each other in both directions, so neither can go
// stale unnoticed. The checks are EXPECTs, so one run reports every path that fails and not just
// the first.
TEST(DialogPathsTest, EveryDialogPathHasItsTemplateUnlessItsFeatureIsStillToCome) {
    // Collects the texts, not the pointers, because the map below is keyed by text. Paths that
    // occur twice in the table collapse into one entry here.
    std::set<std::string> seen;
    for (const std::string* id : kDialogPaths) {
        // Adds the current path to any failure in this pass of the loop; without it the
        // EXPECT_FALSE message would give the feature but not the dialog.
        SCOPED_TRACE(*id);
        seen.insert(*id);
        auto later = kNotBuiltYet.find(*id);
        // A path absent from the map must have its file. A path in the map must not have one, so
        // landing a template without removing its entry fails here and prints the feature name.
        // While the map is empty, each path takes the first branch. later->second is read only in
        // the other branch, where the iterator points at a real entry.
        if (later == kNotBuiltYet.end())
            EXPECT_TRUE(HasTemplate(*id)) << "no template UI/" << *id << ".json";
        else
            EXPECT_FALSE(HasTemplate(*id))
                << "its template is here: take it off the list (" << later->second << ")";
    }
    // The loop above only looks up paths from the table, so a misspelled or outdated key in the
    // map would never be noticed there. This pass catches it, and it has to run after the loop has
    // filled the set. With an empty map it does nothing.
    for (const auto& [id, feature] : kNotBuiltYet) EXPECT_TRUE(seen.count(id)) << id << " is no dialog path";
}

// Covers the run-time side of a missing template: the call returns null, the log tells which
// dialog was asked for, and no window is left behind.
TEST_F(WiringTest, OpeningADialogWithoutATemplateLogsAnErrorNamingIt) {
    Boot();
    StartGame();
    // Drops whatever start-up logged, so that the lines searched below come from the ShowDialog
    // call alone.
    h->Logs().Clear();
    EXPECT_EQ(UI().ShowDialog("Missing/NoSuchDialog"), nullptr);
    // Becomes true once one error line contains the path and then stays true, so other error lines
    // before or after it do no harm. Neither the wording nor the number of errors is fixed by this
    // test.
    bool named = false;
    for (const std::string& line : h->Logs().Errors())
        named = named || line.find("Missing/NoSuchDialog") != std::string::npos;
    EXPECT_TRUE(named);
    // Looks at the window container itself: a failed opening must not leave an entry in it. It
    // also requires that the started game has no other window showing at this point.
    EXPECT_EQ(UI().showingWindows.size(), 0u);
}

}  // namespace
}  // namespace wiring
