/*
 * Checks where layout groups and size fitters put and size their children. Most tests build a
 * panel of fixed size, ask LayoutRebuilder for an immediate pass and compare centres worked out by
 * hand; the last one runs frames instead, to see when the automatic pass acts. Centres are
 * measured from the middle of the parent with y upwards, so the top left corner of a 400×600 panel
 * is (-200, 300).
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine_ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = MakeCanvas("Canvas"); }
    // Local centre of a child (the parent's pivot is its centre).
    static Vector2 Centre(SceneObject* o) { return o->GetRectTransform()->LocalPosition().XY(); }
    // The size after layout, which can differ from the size given to MakeRect when a group or a
    // fitter controls it.
    static Vector2 Size(SceneObject* o) { return o->GetRectTransform()->Size(); }

    test::Harness h;
    SceneObject* canvas = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenFromTheTop) {
    SceneObject* panel = MakeRect("Panel", canvas, {0, 0}, {400, 600});
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    // With expansion off the children stay packed together. Otherwise the spare height would be
    // shared out between them and the centres below would not hold.
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    SceneObject* a = MakeRect("A", panel, {}, {100, 50});
    SceneObject* b = MakeRect("B", panel, {}, {200, 60});
    SceneObject* hidden = MakeRect("Hidden", panel, {}, {80, 80});
    hidden->SetActive(false);
    SceneObject* c = MakeRect("C", panel, {}, {150, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->GetRectTransform());
    // The content starts at x = -200 + 10 = -190 and y = 300 - 20 = 280. A is 100×50, so its
    // centre is (-190 + 50, 280 - 25).
    ExpectNear(Centre(a), {-140, 255});
    // B starts 50 + 5 below the top of A, at 225, and is 60 high: 225 - 30 = 195.
    ExpectNear(Centre(b), {-90, 195});
    // C follows B directly, from 225 - 60 - 5 = 160. The inactive child takes neither room nor a
    // gap.
    ExpectNear(Centre(c), {-115, 140});

    // Lower right alignment moves the block to the other corner.
    group->childAlignment = TextAnchor::LowerRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->GetRectTransform());
    // Block height 50 + 5 + 60 + 5 + 40 = 160, bottom edge at -300 + 20.
    ExpectNear(Centre(c), {190 - 75, -280 + 20});
    ExpectNear(Centre(a), {190 - 50, -280 + 160 - 25});
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoom) {
    SceneObject* row = MakeRect("Row", canvas, {0, 0}, {600, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    // The group writes the cells' sizes, so their initial 1×1 does not matter.
    group->childControlWidth = group->childControlHeight = true;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(MakeRect("Cell" + std::to_string(i), row, {}, {1, 1}));
        cells.back()->AddComponent<LayoutElement>()->preferredWidth = 100;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetRectTransform());
    // The preferred widths and gaps take 3 × 100 + 2 × 10 = 320 of the 600. The other 280 is split
    // in three, which makes a cell about 193.33 wide.
    float w = 100 + (600 - 320) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(Size(cells[i]), {w, 100});
        ExpectNear(Centre(cells[i]), {-300 + w / 2 + i * (w + 10), 0});
    }
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    SceneObject* grid = MakeRect("Grid", canvas, {0, 0}, {500, 500});
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 100};
    group->spacing = {10, 10};
    group->constraint = GridConstraint::FixedColumnCount;
    // Four columns would fit into the width of 500 (4 × 100 + 3 × 10 = 430), so a break after
    // three comes from this setting.
    group->constraintCount = 3;
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(MakeRect(std::string("I").append(std::to_string(i)), grid, {}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetRectTransform());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(Size(items[i]), {100, 100});
        // The first centre is half a cell in from the corner at (-250, 250), and a step is 100 +
        // 10. Item 4 is in column 1 of row 1, at (-90, 90).
        ExpectNear(Centre(items[i]), {-200.0f + 110 * (i % 3), 200.0f - 110 * (i / 3)});
    }
    // Two rows, the second part-filled: 2 × 100 + 10.
    EXPECT_NEAR(group->PreferredHeight(), 210, 0.01f);
}

TEST_F(LayoutTest, ContentSizeFitterWrapsAGroupAndAText) {
    SceneObject* list = MakeRect("List", canvas, {0, 0}, {300, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 5;
    list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    MakeRect("A", list, {}, {300, 50});
    MakeRect("B", list, {}, {300, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->GetRectTransform());
    // Two children of 50, one gap of 5 and padding of 10 + 10. The initial height of 10 is
    // overwritten.
    EXPECT_NEAR(Size(list).y, 125, 0.01f);

    SceneObject* badge = MakeRect("Badge", canvas, {0, 400}, {10, 10});
    auto* text = badge->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=#ff0000>中文</color>ab");  // tags take no room
    badge->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(badge->GetRectTransform());
    // A Chinese character is as wide as the font size and a Latin letter 0.55 of it: 2 × 20 + 2 ×
    // 11 = 62.
    EXPECT_NEAR(Size(badge).x, 2 * 20 + 2 * 0.55f * 20, 0.01f);
}

TEST_F(LayoutTest, AutomaticPassFollowsChangesOnly) {
    SceneObject* panel = MakeRect("Panel", canvas, {0, 0}, {400, 600});
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    SceneObject* a = MakeRect("A", panel, {}, {100, 100});
    h.Frames(1);
    ExpectNear(Centre(a), {-150, 250});
    SceneObject* b = MakeRect("B", panel, {}, {100, 100});
    h.Frames(1);
    ExpectNear(Centre(b), {-150, 150});

    // A child moved by code keeps its place until the layout's inputs change.
    a->GetRectTransform()->anchoredPosition.x += 30;
    h.Frames(2);
    ExpectNear(Centre(a), {-120, 250});
    // A new size is such an input. The pass places the whole group, so A loses its nudge as well,
    // and B's centre rises from 150 to 200 - 25 = 175.
    b->GetRectTransform()->sizeDelta = {100, 50};
    h.Frames(1);
    ExpectNear(Centre(a), {-150, 250});
    ExpectNear(Centre(b), {-150, 175});
    // Order follows the siblings.
    b->SetAsFirstSibling();
    h.Frames(1);
    ExpectNear(Centre(b), {-150, 275});
    ExpectNear(Centre(a), {-150, 200});
}

}  // namespace
