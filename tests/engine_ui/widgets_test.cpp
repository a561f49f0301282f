/*
 * Exercises the UI widgets through the same calls and input events that a running scene would use.
 * Each test builds objects under a shared canvas, changes them from code, from a JSON template or
 * through queued pointer and key input, and then reads back state, meshes or recorded events.
 * Input and tweens advance when the harness runs frames, so those checks come after a Tap, Frames
 * or Step call. Meshes are built on demand and can be checked without a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine_ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // The harness is a member, so it is constructed before SetUp runs and the engine is up when
    // the canvas is created. GoogleTest makes a new fixture per test, so no widgets carry over
    // through it.
    void SetUp() override { canvas = MakeCanvas("Canvas"); }
    test::Harness h;
    SceneObject* canvas = nullptr;
};

TEST_F(WidgetTest, ToggleFiresOnCodeChangesAndKeepsItsGroupValid) {
    // The group sits on its own object and is not the parent of the toggles; they join it through
    // SetGroup.
    auto* group = MakeRect("Group", canvas, {}, {10, 10})->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    auto make = [&](const std::string& name, bool on) {
        auto* t = MakeImage(name, canvas, {0, 0}, {100, 100})->AddComponent<Toggle>();
        // The starting state is set before the listener is attached and without notifying, so
        // `events` begins empty.
        t->SetIsOnWithoutNotify(on);
        // The name is captured by copy because the parameter refers to a temporary string that is
        // gone when the listener runs; `events` outlives the calls and is captured by reference.
        t->onValueChanged.AddListener(
            [&events, name](bool v) { events.push_back(name + (v ? "=on" : "=off")); });
        return t;
    };
    Toggle* a = make("A", true);
    Toggle* b = make("B", false);

    // Without a group: every change from code fires once; setting the same value fires nothing.
    a->SetIsOn(false);
    a->SetIsOn(false);
    a->SetIsOn(true);
    // This changes the state but adds no event, which is why four calls leave two entries.
    a->SetIsOnWithoutNotify(false);
    EXPECT_EQ(events, (std::vector<std::string>{"A=off", "A=on"}));
    EXPECT_FALSE(a->IsOn());

    // In a group: turning one on turns the other off, with its event; the last one on stays on.
    events.clear();
    // Both toggles are off when they join, so the group has no conflict to resolve and the next
    // events come from SetIsOn alone.
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    // The toggle that loses reports first: A=off arrives before B=on.
    b->SetIsOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"A=on", "A=off", "B=on"}));
    // The group refuses this because B is its last toggle that is on. The same call succeeds below
    // once allowSwitchOff is set.
    b->SetIsOn(false);
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // A tap flips it.
    events.clear();
    // A and B cover the same rectangle. The tap has to reach B, which was created later, and leave
    // A silent.
    h.Tap("Canvas/B");
    EXPECT_EQ(events, (std::vector<std::string>{"B=on"}));
    EXPECT_TRUE(b->IsOn());
}

// An image whose mesh is one triangle over its rectangle.
class TriangleImage : public Image {
protected:
    // The vertices run bottom left, top centre, bottom right. A centred 100 x 50 rectangle gives
    // (-50, -25), (0, 25) and (50, -25), the base positions behind the numbers in the mesh test.
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        Rect r = GetPixelAdjustedRect();
        vh.AddVert(Vector3{r.x, r.y, 0}, color_, {0, 0});
        vh.AddVert(Vector3{r.x + r.width / 2, r.y + r.height, 0}, color_, {0.5f, 1});
        vh.AddVert(Vector3{r.x + r.width, r.y, 0}, color_, {1, 0});
        vh.AddTriangle(0, 1, 2);
    }
};

// Moves every vertex and writes every extra channel.
class ShiftEffect : public BaseMeshEffect {
public:
    float dx = 0;
    // Counts the runs of ModifyMesh, so a test can tell a rebuild from a cached mesh.
    int calls = 0;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        std::vector<UIVertex> stream;
        // The stream holds three vertices per triangle with the indices resolved, so it can be
        // edited vertex by vertex and handed back as whole triangles.
        vh.GetUIVertexStream(stream);
        for (UIVertex& v : stream) {
            v.position.x += dx;
            v.color = Color{1, 0, 0, 1};
            v.uv1 = {7, 7};
            // uv2 and uv3 take one part from uv0, which shows that each vertex keeps its own data:
            // vertex 2 has uv0 (1, 0) and gets uv2 (1, 2), vertex 1 has uv0 (0.5, 1) and gets uv3
            // (3, 1).
            v.uv2 = {v.uv0.x, 2};
            v.uv3 = {3, v.uv0.y};
            v.normal = {0, 1, 0};
            v.tangent = {0, 0, 1, 1};
        }
        // The helper still holds the unmodified triangle; without clearing it, the edited stream
        // would be added next to the old one.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

TEST_F(WidgetTest, MeshHookAndMeshEffect) {
    SceneObject* o = MakeRect("Tri", canvas, {0, 0}, {100, 50});
    auto* image = o->AddComponent<TriangleImage>();
    const UIMesh& plain = image->GetMesh();
    ASSERT_EQ(plain.vertices.size(), 3u);
    EXPECT_EQ(plain.vertices[1].position, (Vector3{0, 25, 0}));
    EXPECT_EQ(plain.indices, (std::vector<int>{0, 1, 2}));

    auto* effect = o->AddComponent<ShiftEffect>();
    // The offset is set before GetMesh asks for the next build, so that build already uses it: the
    // left edge moves from -50 to -45.
    effect->dx = 5;
    const UIMesh& shifted = image->GetMesh();
    ASSERT_EQ(shifted.vertices.size(), 3u);
    EXPECT_EQ(shifted.vertices[0].position, (Vector3{-45, -25, 0}));
    EXPECT_EQ(shifted.vertices[2].uv2, (Vector2{1, 2}));
    EXPECT_EQ(shifted.vertices[1].uv3, (Vector2{3, 1}));
    EXPECT_EQ(shifted.vertices[0].uv1, (Vector2{7, 7}));
    EXPECT_EQ(shifted.vertices[0].normal, (Vector3{0, 1, 0}));
    EXPECT_EQ(shifted.vertices[0].tangent, (Vector4{0, 0, 1, 1}));
    EXPECT_EQ(shifted.vertices[0].color, (Color{1, 0, 0, 1}));

    // No rebuild until something changes; SetVerticesDirty, a property or the rectangle rebuild it.
    int builds = image->RebuildCount();
    image->GetMesh();
    EXPECT_EQ(image->RebuildCount(), builds);
    // `dx` is a plain field and writing it tells the image nothing, so SetVerticesDirty must
    // follow. The left vertex then goes to -50 + 10 = -40.
    effect->dx = 10;
    image->SetVerticesDirty();
    EXPECT_EQ(image->GetMesh().vertices[0].position.x, -40);
    // A new size needs no explicit dirty call. The left edge is now at -100, and the effect moves
    // it to -90.
    o->GetRectTransform()->sizeDelta = {200, 50};
    EXPECT_EQ(image->GetMesh().vertices[0].position.x, -90);
    // The three runs are the build after the effect was added, the one after SetVerticesDirty and
    // the one after the resize. The repeated GetMesh in between added none.
    EXPECT_EQ(effect->calls, 3);
    // Switching the effect off also triggers a rebuild, and the vertex returns to its unshifted
    // -100.
    effect->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().vertices[0].position.x, -100);
}

// A mesh effect that names a vertex that does not exist.
class BrokenEffect : public BaseMeshEffect {
public:
    // Index 99 lies beyond the vertices of a simple image. The expected outcome is an empty mesh
    // and a log line with the object's name, not a partly drawn mesh.
    void ModifyMesh(VertexHelper& vh) override { vh.AddTriangle(0, 1, 99); }
};

TEST_F(WidgetTest, BrokenMeshIsLoggedAndEmpty) {
    SceneObject* o = MakeImage("Img", canvas, {0, 0}, {100, 100});
    o->AddComponent<BrokenEffect>();
    EXPECT_TRUE(o->GetComponent<Image>()->GetMesh().vertices.empty());
    EXPECT_TRUE(h.Logs().Contains("UI mesh of 'Img' failed"));
}

// Sums half the absolute cross product of two edges per triangle, so winding does not matter.
// Corners (0,0), (100,0) and (0,100) give 5000. Overlapping triangles count twice, which makes a
// fill that draws an area double show up as too large.
float MeshArea(const UIMesh& m) {
    float area = 0;
    // Writing `i + 2 < size` avoids subtracting from an unsigned size, so an empty mesh skips the
    // loop and yields 0.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(WidgetTest, FilledImageCoversItsFillAmount) {
    auto* image = MakeImage("Fill", canvas, {0, 0}, {100, 100})->GetComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>());
    image->SetType(ImageType::Filled);
    struct Case {
        ImageFillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    // The partial radial amounts are ones where symmetry makes the share of the area equal the
    // share of the angle: an eighth of a turn about the centre covers 1250 of 10000. At other
    // angles the two shares can differ, so a new radial case needs its expected area worked out.
    const Case cases[] = {
        {ImageFillMethod::Horizontal, 0, true, 0.3f},  {ImageFillMethod::Vertical, 1, true, 0.6f},
        {ImageFillMethod::Radial360, 0, true, 0.125f}, {ImageFillMethod::Radial360, 2, false, 0.25f},
        {ImageFillMethod::Radial360, 1, true, 0.75f},  {ImageFillMethod::Radial360, 3, false, 1.0f},
        {ImageFillMethod::Radial180, 0, true, 0.5f},   {ImageFillMethod::Radial90, 2, false, 1.0f},
        {ImageFillMethod::Radial90, 0, true, 0.5f},    {ImageFillMethod::Radial360, 0, true, 0.0f},
    };
    for (const Case& k : cases) {
        // The cases share one assertion, so the trace tells which of them failed.
        SCOPED_TRACE(std::to_string(static_cast<int>(k.method)) + " origin " + std::to_string(k.origin) +
                     " amount " + std::to_string(k.amount));
        image->SetFillMethod(k.method);
        image->SetFillOrigin(k.origin);
        image->SetFillClockwise(k.clockwise);
        image->SetFillAmount(k.amount);
        EXPECT_NEAR(MeshArea(image->GetMesh()), 10000 * k.amount, 1.0f);
    }
    // Amounts above 1 are clamped when set, not just when drawn, so the getter returns 1.
    image->SetFillAmount(7);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(WidgetTest, InputFieldLimitsAndFilters) {
    SceneObject* o = MakeImage("Input", canvas, {0, 0}, {400, 80});
    auto* label = MakeRect("Text", o, {}, {400, 80})->AddComponent<Text>();
    auto* field = o->AddComponent<InputField>();
    // The label mirrors the field's text; the checks below read both to show that the limit
    // reaches what is displayed.
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    field->SetCharacterLimit(3);
    field->SetText("一二三四五");  // code points, not bytes
    EXPECT_EQ(field->GetText(), "一二三");
    EXPECT_EQ(label->GetText(), "一二三");
    // Changing the content type filters the text already present. None of the three characters
    // fits an integer, so nothing is left.
    field->SetContentType(InputContentType::IntegerNumber);
    EXPECT_EQ(field->GetText(), "");
    // A minus counts only at the start, so the letter and the second minus drop out. The remaining
    // -123 is then cut to the limit of three characters, giving -12.
    field->SetText("-1a2-3");
    EXPECT_EQ(field->GetText(), "-12");

    // Typing into the focused field, then Return ends the edit.
    field->SetText("");
    // A limit of 0 means no limit; the two digits typed below would not fit otherwise.
    field->SetCharacterLimit(0);
    h.Tap("Canvas/Input");
    EXPECT_TRUE(field->IsFocused());
    // Pushed input is queued and handled by the next frame. The integer filter is still active and
    // removes the x.
    Input::PushText("4x2");
    h.Frames(1);
    // Return gets a frame of its own, after the typed text has been taken in, so the edit ends
    // with 42.
    Input::PushKeyDown(KeyCode::Return);
    h.Frames(1);
    Input::PushKeyUp(KeyCode::Return);
    h.Frames(1);
    EXPECT_EQ(field->GetText(), "42");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"42"}));
    ASSERT_FALSE(changes.empty());
    // Only the last change is pinned, because the earlier SetText calls reported changes too.
    EXPECT_EQ(changes.back(), "42");
}

TEST_F(WidgetTest, SliderClampsAndFires) {
    auto* slider = MakeRect("Slider", canvas, {0, 0}, {400, 40})->AddComponent<Slider>();
    SceneObject* fill = MakeRect("Fill", slider->Owner(), {}, {0, 0});
    slider->fillRect = fill->GetRectTransform();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Whole numbers round 42.4 and 42.2 both to 42, so the second call changes nothing and fires
    // nothing. 250 is clamped to the maximum of 100 and fires once.
    slider->SetValue(42.4f);
    slider->SetValue(42.2f);  // rounds to the same value
    slider->SetValue(250);
    EXPECT_EQ(values, (std::vector<float>{42, 100}));
    EXPECT_EQ(fill->GetRectTransform()->anchorMax.x, 1);
    // Skipping the event does not skip the visuals: the fill's right anchor moves to 25 / 100 =
    // 0.25.
    slider->SetValueWithoutNotify(25);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_NEAR(fill->GetRectTransform()->anchorMax.x, 0.25f, 1e-6f);
}

TEST_F(WidgetTest, FadesAndWidgetTweens) {
    auto* image = MakeImage("Img", canvas, {0, 0}, {100, 100})->GetComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    UiTweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    // Halfway through a linear fade from 1 to 0 the alpha is near 0.5; the tolerance allows for
    // time advancing in whole frames.
    h.Step(0.5);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.05f);
    EXPECT_EQ(image->GetColor().g, 0.5f);  // only the alpha moves
    // 1.1 s have now passed for a fade of 1 s, and the end value must be hit exactly, not
    // approached.
    h.Step(0.6);
    EXPECT_EQ(image->GetColor().a, 0);

    auto* group = image->Owner()->AddComponent<CanvasGroup>();
    UiTweens::Fade(group, 0.2f, 0.3f);
    // The fill amount matters to a Filled image, so the type is set before it is tweened. Both
    // tweens last 0.3 s and end within the next step.
    image->SetType(ImageType::Filled);
    UiTweens::FillAmount(image, 0.25f, 0.3f);
    h.Step(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);

    // Killing the object's tweens stops a fade on its widget.
    UiTweens::Fade(group, 1, 1);
    // The fade gets a moment to run before it is killed. The alpha is read after the kill, and
    // must not move during the half second that follows.
    h.Step(0.1);
    TweenManager::Kill(image->Owner());
    float now = group->alpha;
    h.Step(0.5);
    EXPECT_EQ(group->alpha, now);
}

TEST_F(WidgetTest, TemplateFadeKind) {
    auto ok = Template::FromJson("test/fade", nlohmann::json::parse(R"({
        "name": "Panel", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "CanvasGroup"}],
        "tweens": [{"kind": "fade", "to": 0, "duration": 0.5, "ease": "Linear"}]
    })"));
    SceneObject* panel = ok->Instantiate(canvas);
    h.Step(0.6);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);

    // This object has no component that a fade could act on. The template is created without
    // complaint, and the error comes when it is instantiated.
    auto bad = Template::FromJson("test/fadeBad", nlohmann::json::parse(R"({
        "name": "Nothing", "tweens": [{"kind": "fade", "to": 0, "duration": 0.5}]
    })"));
    EXPECT_THROW(bad->Instantiate(canvas), TemplateError);
}

TEST_F(WidgetTest, TemplatesSetTheDescribedFields) {
    // One template covers nested children, enum names, colours, nested structs and a component
    // reference, and the checks below read the values from the live components.
    auto t = Template::FromJson("test/dialog", nlohmann::json::parse(R"({
        "name": "Dialog",
        "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3,
                        "additionalShaderChannels": ["TexCoord2", "TexCoord3"]},
                       {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
        "children": [
            {"name": "Bar", "rect": {"sizeDelta": [200, 20]},
             "components": [{"type": "Image", "color": "#ff000080", "imageType": "Filled", "fillMethod": "Horizontal",
                             "fillAmount": 0.4, "raycastTarget": false}]},
            {"name": "Btn", "rect": {"sizeDelta": [200, 80]},
             "components": [{"type": "Image"},
                            {"type": "Button", "targetGraphic": "@Btn:Image", "interactable": false,
                             "colors": {"pressedColor": "#808080"}}],
             "children": [{"name": "Label", "components": [{"type": "Text", "text": "<b>确定</b>",
                            "fontSize": 36, "alignment": "MiddleCenter"}]}]},
            {"name": "List", "components": [{"type": "VerticalLayoutGroup", "spacing": 4,
                             "padding": {"left": 1, "top": 2}, "childAlignment": "UpperCenter"},
                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]},
            {"name": "Mode", "components": [{"type": "Toggle", "isOn": false}, {"type": "Slider", "maxValue": 100, "value": 30}]},
            {"name": "Field", "components": [{"type": "InputField", "characterLimit": 11, "contentType": "Pin"}]}
        ]
    })"));
    SceneObject* d = t->Instantiate(canvas);
    auto* c = d->GetComponent<Canvas>();
    EXPECT_TRUE(c->overrideSorting);
    // The canvas has its own order because overrideSorting is set.
    EXPECT_EQ(c->EffectiveSortingOrder(), 3);
    EXPECT_TRUE(HasChannel(c->AdditionalShaderChannels(), ShaderChannels::TexCoord3));
    EXPECT_FALSE(HasChannel(c->AdditionalShaderChannels(), ShaderChannels::Normal));
    EXPECT_FALSE(d->GetComponent<CanvasGroup>()->blocksRaycasts);
    auto* bar = d->FindChild("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->Type(), ImageType::Filled);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
    EXPECT_FALSE(bar->RaycastTarget());
    // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(bar->GetColor().a, 128 / 255.0f, 1e-3f);
    auto* btn = d->FindChild("Btn")->GetComponent<Button>();
    // "@Btn:Image" must resolve to the Image on the instantiated Btn object.
    EXPECT_EQ(btn->targetGraphic.Get(), d->FindChild("Btn")->GetComponent<Image>());
    EXPECT_FALSE(btn->IsInteractable());
    auto* label = d->FindChild("Btn/Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "<b>确定</b>");  // kept as written
    EXPECT_EQ(label->PlainText(), "确定");
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    auto* list = d->FindChild("List")->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(list->padding.top, 2);
    EXPECT_EQ(list->childAlignment, TextAnchor::UpperCenter);
    EXPECT_FALSE(d->FindChild("Mode")->GetComponent<Toggle>()->IsOn());
    // 30 survives because maxValue is 100; clamping against a smaller maximum would have cut it.
    EXPECT_EQ(d->FindChild("Mode")->GetComponent<Slider>()->Value(), 30);
    EXPECT_EQ(d->FindChild("Field")->GetComponent<InputField>()->CharacterLimit(), 11);

    // Unknown fields and enum members are load errors.
    auto badField = Template::FromJson(
        "test/bad",
        nlohmann::json::parse(R"({"name": "X", "components": [{"type": "Image", "fillAmout": 1}]})"));
    // The misspelt key raises an error instead of being ignored, so a typo cannot silently leave a
    // default in place.
    EXPECT_THROW(badField->Instantiate(canvas), TemplateError);
    auto badEnum = Template::FromJson(
        "test/bad2",
        nlohmann::json::parse(R"({"name": "X", "components": [{"type": "Text", "alignment": "Middle"}]})"));
    EXPECT_THROW(badEnum->Instantiate(canvas), TemplateError);
}

TEST_F(WidgetTest, ScrollRectFollowsTheDragAndClamps) {
    SceneObject* view = MakeImage("Scroll", canvas, {0, 0}, {400, 400});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content's top starts at y = 200, the top of the 400-high view. It is 1200 high, so it
    // can travel 1200 - 400 = 800 units, from y = 200 to y = 1000.
    SceneObject* content = MakeRect("Content", view, {0, 200}, {400, 1200});
    content->GetRectTransform()->pivot = {0.5f, 1};  // top edge at the view's top
    scroll->content = content->GetRectTransform();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag leaves it, which makes the positions below
    // exact.
    scroll->inertia = false;
    scroll->movementType = ScrollMovementType::Clamped;
    int clicks = 0;
    // The content's centre is at 200 - 600 = -400, so an offset of 400 puts the button at the
    // centre of the view, where the drags and the tap begin.
    MakeImage("Item", content, {0, 400}, {300, 100})->AddComponent<Button>()->onClick.AddListener([&] {
        ++clicks;
    });
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);

    Vector2 p = uitest::Screen(0, 0);
    // Dragging up by 300 moves the content one to one, from 200 to 500. The normalized position
    // counts from the bottom: 1 - 300 / 800 = 0.625.
    h.DragPoints(p.x, p.y, p.x, p.y + 300, 6);
    EXPECT_NEAR(content->GetRectTransform()->anchoredPosition.y, 500, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.625f, 1e-4f);
    EXPECT_EQ(clicks, 0);  // the press on the button became a drag

    // This drag asks for far more than the 500 units left, and Clamped stops it at 1000.
    h.DragPoints(p.x, p.y, p.x, p.y + 2000, 10);
    EXPECT_NEAR(content->GetRectTransform()->anchoredPosition.y, 1000, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->GetRectTransform()->anchoredPosition.y, 200, 0.01f);

    h.TapAt(p.x, p.y);  // the button is back under the centre
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnElasticListStaysWhereItIsHeldAndSpringsBackOnRelease) {
    SceneObject* view = MakeImage("Scroll", canvas, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = MakeRect("Content", view, {0, 200}, {400, 1200});
    content->GetRectTransform()->pivot = {0.5f, 1};
    scroll->content = content->GetRectTransform();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollMovementType::Elastic;
    // A reference, so each later read of `y` sees the current position.
    float& y = content->GetRectTransform()->anchoredPosition.y;

    Vector2 p = uitest::Screen(0, 0);
    // The pointer is driven by hand because the finger has to stay down while frames pass.
    Input::PushPointerDown(0, p);
    h.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        Input::PushPointerMove(0, {p.x, p.y - 50.0f * i});
        h.Frames(1);
    }
    // Six moves of 50 pull the content down past its top limit of 200. How far it yields is left
    // open; it must merely hold still until the release.
    float held = y;
    ASSERT_LT(held, 200) << "pulled past the top";
    h.Frames(30);
    EXPECT_NEAR(y, held, 0.01f) << "no spring back while the finger is down";

    Input::PushPointerUp(0, {p.x, p.y - 300});
    // The spring is given two seconds, and the wide tolerance allows it to approach the limit
    // without landing on it exactly.
    h.Step(2.0);
    EXPECT_NEAR(y, 200, 0.5f) << "back at the top once released";
}

}  // namespace

namespace {
// Stores the frame number at the start and after each wait. The vector is reached through a
// pointer across suspensions, so the caller must keep it alive until the routine has finished.
Routine FramesAfterTap(std::vector<int64_t>* frames) {
    frames->push_back(Time::FrameCount());
    co_await NextFrame();
    frames->push_back(Time::FrameCount());
    co_await Wait(0);
    frames->push_back(Time::FrameCount());
}
}  // namespace

// A routine a tap starts waits whole frames: it does not resume later in the frame of the tap.
TEST_F(WidgetTest, ARoutineStartedFromATapResumesInTheNextFrames) {
    SceneObject* button = MakeImage("Button", canvas, {0, 0}, {200, 100});
    std::vector<int64_t> frames;
    button->AddComponent<Button>()->onClick.AddListener(
        [&] { button->GetComponent<Button>()->StartRoutine(FramesAfterTap(&frames)); });
    h.Tap("Canvas/Button");
    // The routine runs up to its first wait as soon as it is started. One entry here proves that
    // nothing resumed it before Tap returned.
    ASSERT_EQ(frames.size(), 1u);
    h.Frames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1) << "NextFrame from a tap";
    EXPECT_EQ(frames[2], frames[0] + 2) << "Wait(0) means the next frame";
}
