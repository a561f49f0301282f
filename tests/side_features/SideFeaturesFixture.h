#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/game_wiring/WiringFixture.h"
#include "tests/support/Probes.h"

namespace game {
// Coins read as decimal text in failure messages.
inline void PrintTo(const BigInteger& v, std::ostream* os) {
    *os << v.ToString();
}
}  // namespace game

namespace side {

using game::BigInteger;
using game::BuildGameLogic;
using sim::android::PlatformRecord;
using sim::android::Script;

// The program as it starts (see WiringTest), over a saved tower: `inBusiness` floors in business and,
// when `building`, one more under construction with a worker on its first station.
class SideFeaturesTest : public wiring::WiringTest {
protected:
    // Dialogs closed, so no native ad stays marked as showing into the next test (the mark outlives the
    // harness).
    void TearDown() override {
        if (h) CloseAll();
    }

    void StartWithTower(int inBusiness, bool building) {
        Boot();
        if (!ab.empty()) Script::Set("ab", ab);
        BuildGameLogic& m = BuildGameLogic::Instance();
        m.LoadGame();
        for (int i = 0; i < inBusiness + (building ? 1 : 0); ++i) {
            auto contents = m.GetAvailableFloorContent();
            ASSERT_FALSE(contents.empty());
            auto floor = m.NewFloor(contents[0]->id);
            ASSERT_TRUE(floor);
            floor->status =
                i < inBusiness ? game::BuildingStatus::InBusiness : game::BuildingStatus::UnderConstuction;
        }
        if (building) {
            auto row = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(1);
            ASSERT_TRUE(row);
            m.data->workers.assign(3, -1);
            m.data->workers[0] = row->id;
        }
        m.CalculateFloorConstructionTime();
        m.SaveGame(true);
        h->Restart(0);
        StartGame();
    }

    // The cached window of that id when it is a W.
    template <class W>
    static W* Window(const std::string& id) {
        auto it = UI().uiCache.find(id);
        return it == UI().uiCache.end() ? nullptr : dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return UI().IsWindowShowing(id); }

    // A widget of a cached window by its path below the window.
    static engine::SceneObject* Part(const std::string& id, std::string_view path) {
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return it->second->Owner()->FindChild(path);
    }
    static std::string TextOf(const std::string& id, std::string_view path) {
        engine::SceneObject* o = Part(id, path);
        auto* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->GetText() : std::string();
    }
    static bool Shown(const std::string& id, std::string_view path) {
        engine::SceneObject* o = Part(id, path);
        return o && o->ActiveInHierarchy();
    }
    // A real tap on a widget of a showing window, after its opening animation.
    void TapIn(const std::string& id, std::string_view path) {
        h->Step(0.3);
        engine::SceneObject* o = Part(id, path);
        ASSERT_NE(o, nullptr) << id << " " << path;
        std::optional<engine::Vector2> at = engine::ScreenCentre(o);
        ASSERT_TRUE(at) << path;
        h->TapAt(at->x, at->y);
        h->Frames(2);
    }
    void TapAt(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        std::optional<engine::Vector2> at = engine::ScreenCentre(o);
        ASSERT_TRUE(at) << o->Name();
        h->TapAt(at->x, at->y);
        h->Frames(2);
    }

    nlohmann::json ab = nlohmann::json::object();  // A/B values, text

    static std::string Pair(const sim::android::UsageEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.pairs)
            if (k == key) return v;
        return "(none)";
    }
    static BigInteger Coins() { return BuildGameLogic::Instance().currency.coins; }
    // Closes every showing window, top first.
    void CloseAll() {
        for (int guard = 0; guard < 20 && !UI().showingWindowsName.empty(); ++guard) {
            std::string id = UI().showingWindowsName.back();
            UI().CloseDialog(id);
            h->Step(0.4);
        }
    }
};

}  // namespace side
