/*
 * Checks what web pages, filled images, particle systems and skeleton graphics put on a 1080x1920
 * screen. Most tests build a small scene under the harness, advance it by frames or seconds, call
 * DrawList::Build and pick out the commands by source object name and kind. Positions in those
 * commands are pixels counted from the top left. Where an offscreen screenshot can be taken,
 * pixels are counted as well; otherwise that part is passed over. The HTML parser is also tested
 * by itself, without a scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/HtmlPage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/WebView.h"
#include "engine/world/World.h"
#include "tests/support/Harness.h"
#include "tests/support/Screenshot.h"

using engine::DrawCommand;
using engine::HtmlBlock;

namespace {

// Returns copies in drawing order, so a result stays usable after the full list is rebuilt.
std::vector<DrawCommand> CommandsOf(const std::vector<DrawCommand>& commands, const std::string& source,
                                    DrawCommand::Kind kind) {
    std::vector<DrawCommand> out;
    for (const auto& c : commands)
        if (c.source == source && c.kind == kind) out.push_back(c);
    return out;
}

// A change of style splits a line into several runs; joining them lets a test compare the text
// regardless of styling.
std::string LineText(const std::vector<engine::RichTextRun>& line) {
    std::string text;
    for (const auto& run : line) text += run.text;
    return text;
}

// The start values are inverted so that the first vertex replaces all four. With no vertices the
// width would come out as -2e9, so pass a command that has some.
engine::Rect BoundsOf(const DrawCommand& c) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : c.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each oddity here feeds an expectation below: repeated spaces and a line break inside text,
// paragraphs and list items left open, a stray closing span, a paragraph inside a heading, and
// markup text inside a script. Tidying the string would empty the test of its purpose.
constexpr const char* kMalformed = R"(<html><head><title>隐私政策</title><style>p { color: red }</style>
<script>var x = "<p>hidden</p>";</script></head><body>
<h1>隐私  政策</h1>
<p>我们  重视
   您的<b>隐私</b>，请阅读<a href="https://example.com/more">完整条款</a>
<p>第二段 &amp; 未闭合<div>块</span></div>
<ul><li>一<li>二<br>行</ul>
<h2><p>嵌套</p></h2>
</body>)";

TEST(HtmlPageTest, MalformedMarkupKeepsItsReadableTextInBlocks) {
    engine::HtmlPage page = engine::HtmlPage::Parse(kMalformed);
    EXPECT_EQ(page.title, "隐私政策");
    struct Expected {
        HtmlBlock::Kind kind;
        int level;
        std::string text;
    };
    // Runs of white space shrink to one space, a div starts a block of its own, a br becomes a
    // line break within its item, and the paragraph nested in the h2 still yields a level 2
    // heading.
    std::vector<Expected> expected = {
        {HtmlBlock::Kind::Heading, 1, "隐私 政策"},
        {HtmlBlock::Kind::Paragraph, 0, "我们 重视 您的隐私，请阅读完整条款"},
        {HtmlBlock::Kind::Paragraph, 0, "第二段 & 未闭合"},
        {HtmlBlock::Kind::Paragraph, 0, "块"},
        {HtmlBlock::Kind::ListItem, 0, "一"},
        {HtmlBlock::Kind::ListItem, 0, "二\n行"},
        {HtmlBlock::Kind::Heading, 2, "嵌套"},
    };
    // Fatal on a mismatch, because the loop indexes the page's blocks by the expected count.
    ASSERT_EQ(page.blocks.size(), expected.size()) << page.PlainText();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        std::string text;
        for (const auto& span : page.blocks[i].spans) text += span.text;
        EXPECT_EQ(page.blocks[i].kind, expected[i].kind);
        EXPECT_EQ(page.blocks[i].level, expected[i].level);
        EXPECT_EQ(text, expected[i].text);
    }
    const auto& spans = page.blocks[1].spans;
    // The paragraph splits at each style change: plain text, the bold word, plain text again, then
    // the link. That is why the bold span is 1 and the link is 3.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_TRUE(spans[1].bold);
    EXPECT_EQ(spans[1].text, "隐私");
    EXPECT_EQ(spans[3].link, "https://example.com/more");
    EXPECT_EQ(spans[3].text, "完整条款");
    EXPECT_EQ(page.PlainText().find("hidden"), std::string::npos);
    EXPECT_TRUE(engine::HtmlPage::Parse("").blocks.empty());
}

TEST(WebViewTest, DrawsThePageTextInsideItsMarginsAndScrollsWithADrag) {
    test::Harness h;
    auto* web = engine::SceneObject::Create("PolicyPage")->AddComponent<engine::WebView>();
    std::string html = kMalformed;
    // Forty more paragraphs make the content taller than the view, so there is something to
    // scroll. Their numbers keep the lines distinct, which the search by text below relies on.
    for (int i = 0; i < 40; ++i) html += "<p>更多内容 " + std::to_string(i) + "</p>";
    web->Init(false);
    // The second margin is the top one: the view starts at y 133 and is 1920 - 133 = 1787 pixels
    // high.
    web->SetMargins(0, 133, 0, 0);
    web->LoadHTML(html, "https://example.com/privacy.html");
    h.Frames(1);
    EXPECT_TRUE(
        CommandsOf(engine::DrawList::Build(1080, 1920), "PolicyPage", DrawCommand::Kind::Text).empty())
        << "hidden until shown";
    web->Show();

    // No frame runs between Show and this call, so showing must take effect in the very next draw
    // list.
    auto commands = engine::DrawList::Build(1080, 1920);
    auto panels = CommandsOf(commands, "PolicyPage", DrawCommand::Kind::Geometry);
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(BoundsOf(panels[0]), (engine::Rect{0, 133, 1080, 1787}));
    auto texts = CommandsOf(commands, "PolicyPage", DrawCommand::Kind::Text);
    ASSERT_GE(texts.size(), 5u);
    engine::Rect view{0, 133, 1080, 1787};
    // Each text command carries the view as its clip, which keeps partly scrolled blocks from
    // painting over the area above the page.
    for (const DrawCommand& t : texts) EXPECT_EQ(t.clip, view);
    const auto& heading = texts[0].lines.at(0).at(0);
    EXPECT_EQ(heading.text, "隐私 政策");
    EXPECT_TRUE(heading.bold);
    EXPECT_GT(heading.size, engine::HtmlLayout::kBodySize);
    EXPECT_GE(texts[0].rect.y, 133.0f);
    const auto& paragraph = texts[1].lines.at(0);
    EXPECT_EQ(LineText(paragraph), "我们 重视 您的隐私，请阅读完整条款");
    ASSERT_FALSE(paragraph.empty());
    EXPECT_EQ(paragraph.back().color, engine::HtmlLayout::LinkColor());
    EXPECT_EQ(paragraph.front().color, engine::HtmlLayout::TextColor());
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.back().rect.y, 1920.0f) << "blocks below the view are left out";

    // A finger dragged up inside the view scrolls the page by as much.
    auto lower =
        std::find_if(texts.begin(), texts.end(), [](const DrawCommand& t) { return t.rect.y > 900; });
    // The first block below y 900 is tracked because after moving up by 400 it is still below y
    // 500, well inside the view that starts at 133.
    ASSERT_NE(lower, texts.end());
    std::string text = LineText(lower->lines.at(0));
    float before = lower->rect.y;
    // Touch points count y from the bottom, so 500 to 900 is an upward drag. Draw rectangles count
    // from the top, hence the block's y falls by 400 while the scroll offset grows by 400.
    h.DragPoints(540, 500, 540, 900, 8);
    EXPECT_FLOAT_EQ(web->ScrollOffset(), 400);
    commands = engine::DrawList::Build(1080, 1920);
    texts = CommandsOf(commands, "PolicyPage", DrawCommand::Kind::Text);
    // Looked up again by its text, since blocks that have left the view are dropped and the
    // indexes shift.
    auto moved = std::find_if(texts.begin(), texts.end(),
                              [&](const DrawCommand& t) { return LineText(t.lines.at(0)) == text; });
    ASSERT_NE(moved, texts.end());
    EXPECT_FLOAT_EQ(moved->rect.y, before - 400);
    EXPECT_NE(LineText(texts[0].lines.at(0)), "隐私 政策") << "scrolled out of the view";
    // The mouse wheel scrolls the view under the pointer, and nothing above it.
    engine::WebView::ScrollAt({540, 1000}, -150);
    // 400 - 150 = 250. The next call points at y 60, above the view's top edge at 133, and must
    // leave this offset alone.
    EXPECT_FLOAT_EQ(web->ScrollOffset(), 250);
    engine::WebView::ScrollAt({540, 60}, 500);
    EXPECT_FLOAT_EQ(web->ScrollOffset(), 250);
    // Never past the end of the content.
    web->ScrollBy(1e6f);
    float end = web->ScrollOffset();
    EXPECT_LT(end, 1e6f);
    // The furthest offset is the content height at this width less the view height, which puts the
    // last line of content at the bottom edge.
    EXPECT_FLOAT_EQ(end, web->Layout(1080).height - 1787);

    if (auto shot = test::OffscreenScreenshot()) {
        // White page with dark glyphs inside the view; the header band above is not the page's.
        int dark = 0;
        // Steps of two in both directions sample about a quarter of the pixels, enough to prove
        // that glyphs were drawn.
        for (int y = 133; y < 1900; y += 2)
            for (int x = 40; x < 1040; x += 2)
                if (shot->Pixel(x, y)[0] < 100) ++dark;
        EXPECT_GT(dark, 500);
        // Close to the bottom right corner, outside the sampled columns, the page must be plain
        // white.
        EXPECT_EQ(shot->Pixel(1060, 1900)[0], 255);
    }
}

TEST(WebViewTest, OpensLocalFilesAndHttpsButRefusesOtherAddresses) {
    test::Harness h;
    test::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the page is loaded.
    std::ofstream(dir.Path() / "page.html") << "<h1>本地</h1><p>文件";
    auto* web = engine::SceneObject::Create("Page")->AddComponent<engine::WebView>();
    web->Show();
    web->Load("file://" + (dir.Path() / "page.html").string());
    // The state is read after some frames have run, not straight after Load.
    h.Frames(3);
    ASSERT_EQ(web->State(), engine::WebView::PageState::Shown) << web->LoadError();
    EXPECT_EQ(web->Page().PlainText(), "本地\n文件");

    for (const char* refused :
         {"http://example.com/policy.html", "javascript:alert(1)", "ftp://example.com/a"}) {
        SCOPED_TRACE(refused);
        // The same view is reused, so a refused address must also clear the blocks left by the
        // page loaded before it.
        web->Load(refused);
        h.Frames(2);
        EXPECT_EQ(web->State(), engine::WebView::PageState::Failed);
        EXPECT_FALSE(web->LoadError().empty());
        EXPECT_TRUE(web->Page().blocks.empty());
        auto texts = CommandsOf(engine::DrawList::Build(1080, 1920), "Page", DrawCommand::Kind::Text);
        // A failed page draws a single text command, the error notice, in place of its content.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(LineText(texts[0].lines.at(0)), "网页无法打开");
    }
}

// An overlay canvas (one unit a pixel) with one filled panel that has no sprite.
TEST(FilledImageTest, APanelWithoutSpriteShowsOnlyItsFillAmount) {
    test::Harness h;
    auto* canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* bar = engine::SceneObject::CreateUI("Bar", canvas);
    // Centred on the 1080x1920 canvas, the bar covers x 40 to 1040 and y 940 to 980; the expected
    // rectangles below are cut from that.
    bar->GetRectTransform()->sizeDelta = {1000, 40};
    auto* image = bar->AddComponent<engine::Image>();
    image->SetType(engine::ImageType::Filled);
    struct Case {
        engine::ImageFillMethod method;
        int origin;
        float amount;
        engine::Rect drawn;  // top-left screen pixels; empty: nothing drawn
    };
    using M = engine::ImageFillMethod;
    // Horizontal origin 0 fills from the left, and 0.21 of 1000 is 210; origin 1 fills from the
    // right, so x is 1040 - 210 = 830. Vertical origin 0 fills from the bottom, so half of 40
    // starts at y 960, while origin 1 starts at the top. Half of the radial fill covers the left
    // 500 pixels.
    Case cases[] = {
        {M::Horizontal, 0, 0.21f, {40, 940, 210, 40}},
        {M::Horizontal, 1, 0.21f, {830, 940, 210, 40}},
        {M::Vertical, 0, 0.5f, {40, 960, 1000, 20}},
        {M::Vertical, 1, 0.25f, {40, 940, 1000, 10}},
        {M::Horizontal, 0, 1.0f, {40, 940, 1000, 40}},
        {M::Radial360, 0, 0.5f, {40, 940, 500, 40}},
        {M::Horizontal, 0, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        h.Frames(1);
        auto drawn = CommandsOf(engine::DrawList::Build(1080, 1920), "Bar", DrawCommand::Kind::Geometry);
        if (c.drawn.width == 0) {
            // An amount of 0 may give no command at all or one without indices; both draw nothing.
            EXPECT_TRUE(drawn.empty() || drawn[0].indices.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        engine::Rect r = BoundsOf(drawn[0]);
        EXPECT_NEAR(r.x, c.drawn.x, 0.5f);
        EXPECT_NEAR(r.y, c.drawn.y, 0.5f);
        EXPECT_NEAR(r.width, c.drawn.width, 0.5f);
        EXPECT_NEAR(r.height, c.drawn.height, 0.5f);
    }
}

TEST(ParticleSystemTest, LiveParticlesAreDrawnAsSmallSpritesColouredOverTheirLife) {
    test::Harness h;
    auto* camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->backgroundColor = {0, 0, 0, 1};
    // One burst of 30 with a rate of 0 and no looping makes the particle count exact, and with
    // playOnAwake off nothing appears before Play.
    auto tmpl = engine::Template::FromJson("test/Shower", nlohmann::json::parse(R"({
        "name": "Shower", "components": [{"type": "ParticleSystem", "playOnAwake": false, "loop": false,
            "duration": 1, "burstCount": 30, "rateOverTime": 0, "startLifetime": 1, "startSpeed": 2,
            "direction": 90, "spread": 60, "gravity": 1, "startSize": 0.3, "startColor": "#ff0000",
            "colorOverLifetime": true, "endColor": "#ff000000"}]})"));
    engine::SceneObject* o = tmpl->Instantiate();
    auto* ps = o->GetComponent<engine::ParticleSystem>();
    h.Frames(1);
    EXPECT_TRUE(
        CommandsOf(engine::DrawList::Build(1080, 1920), "Shower", DrawCommand::Kind::Geometry).empty());

    ps->Play();
    // A quarter of the one-second lifetime: all 30 are alive and have begun to fade from opaque
    // towards an alpha of 0.
    h.Step(0.25);
    EXPECT_EQ(ps->ParticleCount(), 30);
    auto drawn = CommandsOf(engine::DrawList::Build(1080, 1920), "Shower", DrawCommand::Kind::Geometry);
    ASSERT_EQ(drawn.size(), 1u);
    // All particles share one command, with four vertices each: 120 in total.
    EXPECT_EQ(drawn[0].vertices.size(), 30u * 4);
    // Pixels per world unit: the camera shows twice its orthographicSize over the screen height,
    // so a size of 5 would give 192.
    float unit = 1920.0f / (2 * camera->orthographicSize);
    engine::Rect spread = BoundsOf(drawn[0]);
    // The emitter is at the screen centre, y 960, and y grows downwards, so a lower edge below 960
    // in value means the whole burst is above it.
    EXPECT_LT(spread.y + spread.height, 960.0f) << "they rise from the emitter";
    // Wider than a single 0.3 unit particle, so the burst has really fanned out.
    EXPECT_GT(spread.width, 0.3f * unit);
    float alpha = drawn[0].vertices[0].color.a;
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.5f);

    if (auto shot = test::OffscreenScreenshot()) {
        int red = 0;
        // The red threshold is low because half-faded sprites blend with the black background.
        for (int y = static_cast<int>(spread.y); y < spread.y + spread.height; ++y)
            for (int x = static_cast<int>(spread.x); x < spread.x + spread.width; ++x)
                if (shot->Pixel(x, y)[0] > 80 && shot->Pixel(x, y)[1] < 40) ++red;
        EXPECT_GT(red, 200);
    }
    // 1.25 seconds have now passed, beyond the one-second lifetime, and nothing new is emitted.
    h.Step(1.0);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(
        CommandsOf(engine::DrawList::Build(1080, 1920), "Shower", DrawCommand::Kind::Geometry).empty());
}

TEST(ParticleSystemTest, UnderACanvasParticlesAndSkeletonsDrawInTheCanvasOrder) {
    test::Harness h;
    auto* canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* stars = engine::SceneObject::CreateUI("Stars", canvas);
    auto* ps = stars->AddComponent<engine::ParticleSystem>();
    ps->startSize = 20;
    ps->startSpeed = 100;
    // Play is not called in this test, so the system has to start by itself for Stars to show up
    // in the order.
    ps->rateOverTime = 30;
    auto* merge = engine::SceneObject::CreateUI("Merge", canvas);
    merge->GetRectTransform()->sizeDelta = {240, 240};
    auto* skeleton = merge->AddComponent<engine::SkeletonGraphic>();
    skeleton->animations = {{"animation", 0.5f}};
    auto* cover = engine::SceneObject::CreateUI("Cover", canvas);
    cover->AddComponent<engine::Image>();
    skeleton->SetAnimation(0, "animation", false);
    h.Step(0.25);

    auto commands = engine::DrawList::Build(1080, 1920);
    std::vector<std::string> order;
    for (const auto& c : commands)
        if (c.kind != DrawCommand::Kind::Clear) order.push_back(c.source);
    // Gives the first position of a name. A missing name gives the list's length, so if Stars or
    // Merge drew nothing its comparison would fail.
    auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_LT(at("Stars"), at("Merge"));
    EXPECT_LT(at("Merge"), at("Cover"));
    auto labels = CommandsOf(commands, "Merge", DrawCommand::Kind::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].label, "animation");
    EXPECT_NEAR(labels[0].rect.width, 240, 0.5f);
    // The time bar is half-way through the half-second pass.
    auto panels = CommandsOf(commands, "Merge", DrawCommand::Kind::Geometry);
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_EQ(panels[0].vertices.size(), 8u);
    // Vertices 0 to 3 are the panel and 4 to 7 the time bar. After 0.25 of 0.5 seconds the bar
    // spans half of 240, which is 120 pixels.
    float barWidth = panels[0].vertices[7].position.x - panels[0].vertices[4].position.x;
    EXPECT_NEAR(barWidth, 120, 6);

    h.Step(0.5);  // the pass is over: nothing of the skeleton is left on the screen
    EXPECT_TRUE(CommandsOf(engine::DrawList::Build(1080, 1920), "Merge", DrawCommand::Kind::Label).empty());
}

}  // namespace
