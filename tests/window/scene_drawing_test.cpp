// What the game's own scenes draw: the policy page's text and the coin shower, in the draw list and on
// a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/world/ParticleSystem.h"
#include "game/platform/PolicyWebView.h"
#include "game/tower/CoinAnimateContrl.h"
#include "tests/support/Screenshot.h"
#include "tests/window/GameStart.h"

using engine::DrawCommand;

namespace {

// Builds the draw list for a 1080 by 1920 screen and keeps one source's commands of one kind, in
// list order. The result is a snapshot: after stepping the game, call it again.
std::vector<DrawCommand> Drawn(const std::string& source, DrawCommand::Kind kind) {
    std::vector<DrawCommand> out;
    for (auto& c : engine::DrawList::Build(1080, 1920))
        if (c.source == source && c.kind == kind) out.push_back(std::move(c));
    return out;
}

class SceneDrawingTest : public ::testing::Test {};

TEST_F(SceneDrawingTest, TheAgreementLinkShowsTheAgreementTextBelowThePageHeader) {
    test::Harness h(window_test::FirstStart());
    ASSERT_TRUE(window_test::ToTitle(h));
    h.Tap("Canvas/Panel/BtnAgreementA");
    h.Frames(1);
    auto texts = Drawn(game::PolicyWebView::WEB_VIEW_CHILD, DrawCommand::Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].lines.at(0).at(0).text, "用户协议");
    EXPECT_TRUE(texts[0].lines[0][0].bold);
    for (const auto& t : texts) EXPECT_GE(t.rect.y, 133.0f) << "below the header with the close button";

    // Where no screenshot can be taken the pixel checks are skipped, and the draw list alone
    // decides.
    if (auto shot = test::OffscreenScreenshot()) {
        int dark = 0, white = 0;
        // Every second pixel both ways gives 380 rows of 540 points, 205,200 in all, so the white
        // limit is a little under half of them.
        for (int y = 140; y < 900; y += 2)
            for (int x = 0; x < 1080; x += 2) {
                auto p = shot->Pixel(x, y);
                if (p[0] < 90 && p[1] < 90 && p[2] < 90) ++dark;
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
            }
        EXPECT_GT(dark, 1000) << "the text";
        EXPECT_GT(white, 100000) << "the page";
    }
    h.Back();
    EXPECT_TRUE(Drawn(game::PolicyWebView::WEB_VIEW_CHILD, DrawCommand::Kind::Text).empty());
}

TEST_F(SceneDrawingTest, TheTowerSceneCoinShowerIsDrawnWhilePlaying) {
    test::Harness h(window_test::FirstStart());
    ASSERT_TRUE(window_test::ToTitle(h));
    ASSERT_TRUE(window_test::AgreeToGame(h));
    game::CoinAnimateContrl* coins = game::CoinAnimateContrl::Instance();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(Drawn("CoinParticle", DrawCommand::Kind::Geometry).empty());
    coins->Play();
    // Long enough for the coins to be out and short enough to catch them in flight; the 1.5
    // seconds further down outlast the shower.
    h.Step(0.3);
    auto drawn = Drawn("CoinParticle", DrawCommand::Kind::Geometry);
    ASSERT_EQ(drawn.size(), 1u);
    // Thirty particles with four corners each make 120 vertices, all in one command.
    EXPECT_EQ(drawn[0].vertices.size(), 30u * 4);

    if (auto shot = test::OffscreenScreenshot()) {
        int gold = 0;
        for (const auto& v : drawn[0].vertices) {
            // A corner may lie off the screen, so it is held to the valid pixels, 0 to 1079 and 0
            // to 1919.
            int x = std::clamp(static_cast<int>(v.position.x), 0, 1079);
            int y = std::clamp(static_cast<int>(v.position.y), 0, 1919);
            // Reads a 7 by 7 square around each corner, 49 pixels for each of 120 corners. Squares
            // can overlap, so gold counts hits and not distinct pixels.
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    auto p = shot->Pixel(std::clamp(x + dx, 0, 1079), std::clamp(y + dy, 0, 1919));
                    if (p[0] > 200 && p[1] > 150 && p[2] < 120) ++gold;
                }
        }
        EXPECT_GT(gold, 200) << "gold coins around the particles' corners";
    }
    h.Step(1.5);
    EXPECT_TRUE(Drawn("CoinParticle", DrawCommand::Kind::Geometry).empty()) << "the shower is over";
}

}  // namespace
