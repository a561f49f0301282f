// The usage records of the red-packet dialogs: for every kind and every moment of a showing, the record
// names and their pairs, in order.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/redpacket/dialog_fixture.h"

namespace rpdialog_test {
namespace {

// Each value stands for one recording call on an open dialog. Record makes the call, Name labels
// it in a failure, and Table or StageRecords tells what must come out of it. The three closings
// differ in two flags: whether the packet was claimed and whether the back key closed it. A new
// value needs a case in Name and in Record and an entry in the test's moments array, or it is
// never tried.
enum class Moment {
    Shown,
    OpenShown,
    OpenClick,
    Double,
    CloseButton,
    ClosedUnclaimed,
    ClosedClaimed,
    ClosedBack
};

// These texts go into the failure trace beside the kind's number and are compared with nothing, so
// rewording one changes no result.
const char* Name(Moment m) {
    switch (m) {
        case Moment::Shown:
            return "shown";
        case Moment::OpenShown:
            return "open shown";
        case Moment::OpenClick:
            return "open";
        case Moment::Double:
            return "double";
        case Moment::CloseButton:
            return "close button";
        case Moment::ClosedUnclaimed:
            return "closed, not claimed";
        case Moment::ClosedClaimed:
            return "closed, claimed";
        case Moment::ClosedBack:
            return "closed by the back key, claimed";
    }
    // Reached only by a value that has no case above. As the switch has no default, a compiler
    // that warns about unhandled enumerators can still point out a forgotten one.
    return "";
}

// Calls the dialog's recording methods directly, so no press, ad or claim has to come first and a
// moment can be tried on any kind. RecordClosing takes the back key first and the claim second:
// ClosedClaimed passes (false, true), ClosedBack (true, true). Both are plain bools, so a swap
// would still compile.
void Record(RedPacketDialogBase& d, Moment m) {
    switch (m) {
        case Moment::Shown:
            d.RecordShown();
            break;
        case Moment::OpenShown:
            d.RecordPacketOpenShow();
            break;
        case Moment::OpenClick:
            d.RecordOpenClick();
            break;
        case Moment::Double:
            d.RecordDouble();
            break;
        case Moment::CloseButton:
            d.RecordCloseButton();
            break;
        case Moment::ClosedUnclaimed:
            d.RecordClosing(false, false);
            break;
        case Moment::ClosedClaimed:
            d.RecordClosing(false, true);
            break;
        case Moment::ClosedBack:
            d.RecordClosing(true, true);
            break;
    }
}

// The test copies the written records into this same type and compares them position by position.
// Empty pairs demand a record that carries none; they do not mean that the pairs are left
// unchecked.
struct Expected {
    std::string path;
    Pairs pairs;
};

// Grade 7 for every kind; doubling offered, so the build source is "nomal"; a new player's sign-in,
// not a re-sign.
const std::map<std::pair<Type, Moment>, std::vector<Expected>>& Table() {
    using M = Moment;
    // Shared by the sign-in rows for the opened page and for doubling. The closing rows spell out
    // their own pairs, since they carry "type" and neither "day" nor "total". It has to stand
    // before the table, whose rows copy it while they are built.
    static const Pairs signIn = {{"source", "red"}, {"day", "0"}, {"total", "0"}, {"add", "False"}};
    // A pair without a row is a claim too: the test then expects no record at all. New player with
    // Shown has none, so a single record there fails. That differs from a row with empty pairs,
    // such as Rain with Shown, which demands exactly one record. The construction stages are left
    // out here because StageRecords answers for them.
    static const std::map<std::pair<Type, Moment>, std::vector<Expected>> table = {
        {{Type::NewUser, M::OpenShown}, {{"RedBag_Open_Show", {{"type", "new"}}}}},
        {{Type::NewUser, M::OpenClick}, {{"RedBag_Click", {{"type", "new"}}}}},
        {{Type::NewUser, M::Double}, {{"RedBag_Open_Double", {{"type", "new"}}}}},
        {{Type::NewUser, M::CloseButton}, {{"RedBag_Close", {{"type", "new"}, {"source", "btn"}}}}},
        {{Type::NewUser, M::ClosedUnclaimed}, {{"RedBag_Open_Close", {{"type", "new"}}}}},
        {{Type::NewUser, M::ClosedClaimed}, {{"RedBag_Open_Close", {{"type", "new"}}}}},
        {{Type::NewUser, M::ClosedBack}, {{"RedBag_Open_Close", {{"type", "new"}}}}},

        {{Type::Grade, M::Shown}, {{"RedBag_Show", {{"type", "level"}, {"level", "7"}}}}},
        {{Type::Grade, M::OpenShown}, {{"RedBag_Open_Show", {{"type", "level"}, {"level", "7"}}}}},
        {{Type::Grade, M::OpenClick}, {{"RedBag_Click", {{"type", "level"}, {"level", "7"}}}}},
        {{Type::Grade, M::CloseButton},
         {{"RedBag_Close", {{"type", "level"}, {"level", "7"}, {"source", "btn"}}}}},
        {{Type::Grade, M::ClosedClaimed}, {{"RedBag_Open_Close", {{"type", "level"}, {"level", "7"}}}}},
        {{Type::Grade, M::ClosedBack}, {{"RedBag_Open_Close", {{"type", "level"}, {"level", "7"}}}}},

        {{Type::FloorLevel, M::OpenShown},
         {{"RedBag_Open_Show", {{"type", "build"}, {"build", "7"}, {"build_source", "nomal"}}}}},
        {{Type::FloorLevel, M::OpenClick},
         {{"RedBag_Click", {{"type", "build"}, {"build", "7"}, {"build_source", "nomal"}}}}},
        {{Type::FloorLevel, M::Double}, {{"RedBag_Open_Double", {{"type", "build"}, {"build", "7"}}}}},
        {{Type::FloorLevel, M::CloseButton},
         {{"RedBag_Close", {{"type", "build"}, {"build", "7"}, {"source", "btn"}}}}},
        {{Type::FloorLevel, M::ClosedUnclaimed},
         {{"RedBag_Open_Close", {{"type", "build"}, {"build", "7"}, {"build_source", "nomal"}}}}},
        {{Type::FloorLevel, M::ClosedClaimed},
         {{"RedBag_Open_Close", {{"type", "build"}, {"build", "7"}, {"build_source", "nomal"}}}}},
        {{Type::FloorLevel, M::ClosedBack},
         {{"RedBag_Open_Close", {{"type", "build"}, {"build", "7"}, {"build_source", "nomal"}}}}},

        {{Type::SignIn, M::OpenShown}, {{"Sign_Reward_Pop_Show", signIn}}},
        {{Type::SignIn, M::OpenClick}, {{"Sign_Reward_Red_Open", {}}}},
        {{Type::SignIn, M::Double}, {{"Sign_Reward_Pop_Double", signIn}}},
        {{Type::SignIn, M::ClosedClaimed},
         {{"Sign_Reward_Pop_Close", {{"source", "red"}, {"type", "btn"}, {"add", "False"}}}}},
        {{Type::SignIn, M::ClosedBack},
         {{"Sign_Reward_Pop_Close", {{"source", "red"}, {"type", "sys"}, {"add", "False"}}}}},

        {{Type::Bubble, M::Shown}, {{"RedBag_Show", {{"type", "bubble"}}}}},
        {{Type::Bubble, M::OpenShown}, {{"RedBag_Open_Show", {{"type", "bubble"}}}}},
        {{Type::Bubble, M::ClosedClaimed}, {{"RedBag_Open_Close", {{"type", "bubble"}}}}},
        {{Type::Bubble, M::ClosedBack}, {{"RedBag_Open_Close", {{"type", "bubble"}}}}},

        {{Type::Rain, M::Shown}, {{"RedBag_DropOut_RedBagPage_Show", {}}}},
        {{Type::Rain, M::OpenShown}, {{"RedBag_DropOut_RedBagGet_Show", {}}}},
        {{Type::Rain, M::OpenClick}, {{"RedBag_DropOut_RedBagPage_Click", {}}}},
        {{Type::Rain, M::ClosedUnclaimed}, {{"RedBag_DropOut_RedBagPage_Close", {{"source", "btn"}}}}},
        {{Type::Rain, M::ClosedClaimed}, {{"RedBag_DropOut_RedBagGet_Close", {{"source", "btn"}}}}},
        {{Type::Rain, M::ClosedBack}, {{"RedBag_DropOut_RedBagGet_Close", {{"source", "sys"}}}}},

        {{Type::Countdown, M::Shown}, {{"RedBag_Time_Show", {}}}},
        {{Type::Countdown, M::OpenShown}, {{"RedBag_Time_Get_Show", {}}}},
        {{Type::Countdown, M::OpenClick}, {{"RedBag_Time_Click", {}}}},
        {{Type::Countdown, M::ClosedUnclaimed}, {{"RedBag_Time_Close", {{"source", "btn"}}}}},
        {{Type::Countdown, M::ClosedClaimed}, {{"RedBag_Time_Get_Close", {{"source", "btn"}}}}},
        {{Type::Countdown, M::ClosedBack}, {{"RedBag_Time_Get_Close", {{"source", "sys"}}}}},

        {{Type::FloorLevelCloud, M::Shown}, {{"RedBag_Show", {{"type", "build"}, {"build", "7"}}}}},
        {{Type::FloorLevelCloud, M::OpenShown},
         {{"RedBag_Open_Show", {{"type", "build"}, {"build", "7"}, {"build_source", "special"}}}}},
        {{Type::FloorLevelCloud, M::OpenClick},
         {{"RedBag_Click", {{"type", "build"}, {"build", "7"}, {"build_source", "special"}}}}},
        {{Type::FloorLevelCloud, M::CloseButton},
         {{"RedBag_Close", {{"type", "build"}, {"build", "7"}, {"source", "btn"}}}}},
        {{Type::FloorLevelCloud, M::ClosedClaimed},
         {{"RedBag_Open_Close", {{"type", "build"}, {"level", "7"}}}}},
        {{Type::FloorLevelCloud, M::ClosedBack},
         {{"RedBag_Open_Close", {{"type", "build"}, {"level", "7"}}}}},

        {{Type::Energy, M::Shown}, {{"RedBag_Show", {{"type", "energy"}}}}},
        {{Type::Energy, M::OpenShown}, {{"RedBag_Open_Show", {{"type", "energy"}}}}},
        {{Type::Energy, M::OpenClick}, {{"RedBag_Click", {{"type", "energy"}}}}},
        {{Type::Energy, M::ClosedUnclaimed}, {{"RedBag_Close", {{"type", "energy"}, {"source", "btn"}}}}},
        {{Type::Energy, M::ClosedClaimed}, {{"RedBag_Open_Close", {{"type", "energy"}}}}},
        {{Type::Energy, M::ClosedBack}, {{"RedBag_Open_Close", {{"type", "energy"}}}}},
    };
    // The map is static and built once, on the first call. The test calls Table() separately for
    // find and for end, and the two iterators can be compared because both come from this one
    // object.
    return table;
}

// The two construction stages record as "progress", with the stage's floor.
std::vector<Expected> StageRecords(Moment m) {
    // The stage is no parameter, so both stages must write the same records. The floor is 7, the
    // grade the test opens with, and its key changes with the moment: "build" up to the close
    // button, but "level" on closing, as in the FloorLevelCloud rows.
    switch (m) {
        case Moment::Shown:
            return {{"RedBag_Show", {{"type", "progress"}, {"build", "7"}}}};
        case Moment::OpenShown:
            return {{"RedBag_Open_Show", {{"type", "progress"}, {"build", "7"}, {"build_source", "nomal"}}}};
        case Moment::OpenClick:
            return {{"RedBag_Click", {{"type", "progress"}, {"build", "7"}, {"build_source", "nomal"}}}};
        case Moment::CloseButton:
            return {{"RedBag_Close", {{"type", "progress"}, {"build", "7"}, {"source", "btn"}}}};
        case Moment::ClosedClaimed:
        // Closing by the back key must write the same record as closing by the button; only kinds
        // such as Rain and Countdown tell them apart, by "btn" and "sys".
        case Moment::ClosedBack:
            return {{"RedBag_Open_Close", {{"type", "progress"}, {"level", "7"}}}};
        // Double and ClosedUnclaimed end here: a stage packet must write nothing for them, and the
        // empty list makes the test check that.
        default:
            return {};
    }
}

// Tries 11 kinds with 8 moments, 88 pairs in all, and each pair is checked, with or without a row
// in the table.
TEST_F(DialogTest, EveryKindRecordsEachMomentOfAShowingWithItsPairs) {
    // Every kind these dialogs show (the sign-in coins have a dialog of their own).
    const Type kinds[] = {Type::NewUser,      Type::Grade,        Type::FloorLevel, Type::SignIn,
                          Type::Bubble,       Type::Rain,         Type::Countdown,  Type::FloorLevelCloud,
                          Type::FloorLevelS1, Type::FloorLevelS2, Type::Energy};
    const Moment moments[] = {Moment::Shown,         Moment::OpenShown,   Moment::OpenClick,
                              Moment::Double,        Moment::CloseButton, Moment::ClosedUnclaimed,
                              Moment::ClosedClaimed, Moment::ClosedBack};
    for (Type kind : kinds) {
        // One dialog serves all eight moments of its kind. Doubling is switched on because the
        // expected build source depends on it, and grade 7 is the number found in the level and
        // build pairs.
        auto* d = Open(kind, 7, /*enableDoubleView=*/true);
        ASSERT_NE(d, nullptr);
        for (Moment m : moments) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + ", " + Name(m));
            std::vector<Expected> expected;
            // Without this branch the stages would find no row in the table and be expected to
            // write nothing.
            if (kind == Type::FloorLevelS1 || kind == Type::FloorLevelS2) {
                expected = StageRecords(m);
            } else if (auto it = Table().find({kind, m}); it != Table().end()) {
                expected = it->second;
            }
            // Drops what opening the dialog or the previous moment has written, so that the events
            // read below come from this one call.
            PlatformRecord::Clear();
            Record(*d, m);
            std::vector<Expected> got;
            for (const auto& e : PlatformRecord::UsageEvents()) got.push_back({e.path, e.pairs});
            // The size must be settled before the loop, which indexes expected by got's length and
            // could otherwise read past its end. It also catches a surplus or missing record.
            // Being an ASSERT, it ends the whole test, so later kinds are not tried after such a
            // failure.
            ASSERT_EQ(got.size(), expected.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].path, expected[i].path);
                EXPECT_EQ(got[i].pairs, expected[i].pairs) << got[i].path;
            }
        }
        // Each kind opens under this same dialog path, so the current one is closed and given two
        // frames before the next Open.
        Ui().CloseDialog(game::RedPacketNewDialog::DialogPath);
        h.Frames(2);
    }
}

// In the guide the worker-level packet records the guide's steps (the guide lets only its own through).
TEST_F(DialogTest, InTheGuideAWorkerLevelPacketRecordsTheGuideSteps) {
    // Set before Open, so that the dialog is already opened within the guide.
    inGuide = true;
    auto* d = Open(Type::Grade, 2);
    ASSERT_NE(d, nullptr);
    // Opening may write records of its own; from here on just the two calls below count.
    PlatformRecord::Clear();
    d->RecordShown();
    d->RecordPacketOpenShow();
    std::vector<std::string> paths;
    for (const auto& e : PlatformRecord::UsageEvents()) paths.push_back(e.path);
    // Compares the whole list, so the guide's records must replace the usual ones: a "RedBag_Show"
    // beside "BGuide_WorkerRed_Show" would fail.
    EXPECT_EQ(paths, (std::vector<std::string>{"BGuide_WorkerRed_Show", "BGuide_WorkerRed_Open_Show"}));
}

}  // namespace
}  // namespace rpdialog_test
