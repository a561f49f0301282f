/*
 * Checks a screen as it is laid out for things a player would stumble over, and finds out what a
 * tap on a button changes. Inspect() goes through the texts and buttons below a root and collects
 * what it finds in one Findings, with VisibleRect() deciding what is in sight. SeenState()
 * describes the same tree as a map from path to text, and WhatATapChanges() compares four such
 * maps taken around a tap. The exception tables list known cases by screen and path, so their keys
 * depend on the names in the scene. Shot() writes a picture only when a directory is set in the
 * environment.
 */
#include "tests/dialog_shots/ScreenChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "engine/input/EventHandlers.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "game/framework/ButtonEx.h"
#include "sim/android/PlatformRecord.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace shots {

namespace {

// OnScreen() measures against this fixed size, so the checks hold only for a screen laid out at
// 1080x1920.
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
constexpr float kSlack = 1.5f;  // rounding of scaled rectangles

// Rectangles that merely touch do not overlap: 0 to 100 and 100 to 200 give x0 = x1 = 100 and so
// none. A result therefore has a positive width and height.
std::optional<engine::Rect> Intersect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool OnScreen(const engine::Rect& r) {
    // The slack applies on each side: a left edge at -1 still passes, one at -2 does not.
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= kScreenWidth + kSlack &&
           r.y + r.height <= kScreenHeight + kSlack;
}

// The part of the object a player can see, or none when a mask hides it all.
std::optional<engine::Rect> VisibleRect(engine::SceneObject* object) {
    // Only masks are taken into account. An object beyond the screen's edge or fully transparent
    // still gets its rectangle, so callers check the edge and the alpha themselves.
    auto rect = ScreenRectOf(object);
    if (!rect) return std::nullopt;
    engine::Canvas* canvas = engine::FindCanvas(object);
    if (auto clip = engine::UiClipRect(object, canvas ? canvas->EventCamera() : nullptr))
        return Intersect(*rect, *clip);
    return rect;
}

// The listeners of a button beyond those its own class adds (the game button's sound and bounce).
int AnsweringListeners(const engine::Button& button) {
    int count = button.onClick.ListenerCount();
    // Without this subtraction a game button would look answered by its own sound and bounce, and
    // a dead one would go unnoticed.
    if (const auto* ex = dynamic_cast<const game::ButtonEx*>(&button)) count -= ex->OwnListenerCount();
    return count;
}

// Another component of the object that takes the click itself.
bool HasClickHandler(const engine::SceneObject* object, const engine::Button& button) {
    for (const auto& c : object->Components())
        if (c.get() != &button && dynamic_cast<engine::IPointerClickHandler*>(c.get())) return true;
    return false;
}

// Works in two spaces. Whether the text fits is judged in the box's local units, whether it is on
// the screen in screen pixels after scaling.
void CheckText(engine::SceneObject* root, engine::Text& text, Findings& out) {
    if (text.PlainText().empty() || !VisibleRect(text.Owner())) return;
    const std::string path = PathBelow(root, text.Owner()) + " \"" + text.PlainText() + "\"";
    engine::Rect box = text.Owner()->GetRectTransform()->GetRect();
    std::optional<float> wrap;
    // Only a wrapping text is measured against the box's width; otherwise wrap stays empty and the
    // lines are measured unbroken.
    if (text.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap) wrap = box.width;
    // Measured at the fitted size, so a text that shrinks to its box is judged as drawn and not at
    // its nominal size.
    engine::Vector2 size = engine::TextMetrics::Measure(text.Runs(static_cast<float>(text.FittedFontSize())),
                                                        text.LineSpacing(), wrap);
    const bool overflows = size.x > box.width + kSlack || size.y > box.height + kSlack;
    if (overflows)
        out.overflow.push_back(path + " needs " + std::to_string(int(size.x)) + "x" +
                               std::to_string(int(size.y)) + ", has " + std::to_string(int(box.width)) + "x" +
                               std::to_string(int(box.height)));
    // The drawn lines (an overflowing text spills around its box's centre), less what a mask hides.
    engine::Rect drawn = *ScreenRectOf(text.Owner());
    if (overflows) {
        engine::Vector2 c = drawn.Center();
        // Scale from local units to pixels. A box 200 wide drawn 100 pixels wide gives 0.5, so a
        // text needing 300 is taken as 150 pixels around the box's centre. A box without width or
        // height uses 1 to avoid dividing by zero.
        float sx = box.width > 0 ? drawn.width / box.width : 1,
              sy = box.height > 0 ? drawn.height / box.height : 1;
        float w = std::max(drawn.width, size.x * sx), h = std::max(drawn.height, size.y * sy);
        drawn = engine::Rect{c.x - w / 2, c.y - h / 2, w, h};
    }
    engine::Canvas* canvas = engine::FindCanvas(text.Owner());
    if (auto clip = engine::UiClipRect(text.Owner(), canvas ? canvas->EventCamera() : nullptr)) {
        // What a mask cuts away cannot be off the screen, so a row reaching past its list's
        // viewport is judged by the part left in view.
        auto seen = Intersect(drawn, *clip);
        if (!seen) return;
        drawn = *seen;
    }
    if (!OnScreen(drawn)) out.offScreen.push_back(path);
}

// Where a text's letters are drawn on the screen: its measured lines placed in its box by its alignment.
std::optional<engine::Rect> LettersRect(engine::Text& text) {
    auto drawn = VisibleRect(text.Owner());
    auto box = ScreenRectOf(text.Owner());
    if (!drawn || !box) return std::nullopt;
    engine::Rect local = text.Owner()->GetRectTransform()->GetRect();
    std::optional<float> wrap;
    if (text.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap) wrap = local.width;
    engine::Vector2 size = engine::TextMetrics::Measure(text.Runs(static_cast<float>(text.FittedFontSize())),
                                                        text.LineSpacing(), wrap);
    float sx = local.width > 0 ? box->width / local.width : 1,
          sy = local.height > 0 ? box->height / local.height : 1;
    // Capped at the box, because a text larger than its box is already reported by CheckText().
    float w = std::min(box->width, size.x * sx), h = std::min(box->height, size.y * sy);
    engine::TextAnchor a = text.Alignment();
    // The free space is shared out by the alignment: letters 80 wide in a box of 200, at a
    // fraction of 0.5, start 60 from the box's left edge.
    engine::Rect letters{box->x + (box->width - w) * engine::HorizontalFraction(a),
                         box->y + (box->height - h) * engine::VerticalFractionFromTop(a), w, h};
    return Intersect(letters, *drawn);
}

// An object counts as below itself. CheckCovered() relies on this to pass over graphics on the
// text's own object as well as on its children.
bool Below(const engine::SceneObject* object, const engine::SceneObject* ancestor) {
    for (const engine::SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The graphics a player sees under `root`, in the order they are drawn (parents before children, siblings in
// order).
void CollectDrawn(engine::SceneObject* object, std::vector<engine::Graphic*>& out) {
    // An inactive object ends the walk for its whole branch. The order of the list is the drawing
    // order, which CheckCovered() uses to tell what lies on top.
    if (!object->ActiveInHierarchy()) return;
    for (const auto& c : object->Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->Enabled()) out.push_back(g);
    for (int i = 0; i < object->ChildCount(); ++i) CollectDrawn(object->Child(i), out);
}

float SeenAlpha(const engine::Graphic& g) {
    // The three alphas multiply: a colour of 0.8 in a group of 0.5 gives 0.4, under the 0.5 from
    // which CheckCovered() takes a graphic as seen.
    return g.GetColor().a * g.RendererAlpha() * engine::CanvasGroup::EffectiveAlpha(g.Owner());
}

// A switch's mark drawn over the label that reads while it is off ("关" under the "开" mark).
bool ToggleMarkOver(const engine::Text& text, const engine::Graphic& over) {
    // The nearest toggle above the text decides, even when it has no mark; toggles further up are
    // not asked.
    for (const engine::SceneObject* o = text.Owner()->Parent(); o; o = o->Parent())
        if (const auto* toggle = o->GetComponent<engine::Toggle>())
            return toggle->graphic && Below(over.Owner(), toggle->graphic->Owner());
    return false;
}

// A text is covered when a picture (not a text) drawn after it, and not part of it, hides more than a
// sixth of its letters.
void CheckCovered(engine::SceneObject* root, Findings& out) {
    std::vector<engine::Graphic*> drawn;
    CollectDrawn(root, drawn);
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* text = dynamic_cast<engine::Text*>(drawn[i]);
        if (!text || text->PlainText().empty() || SeenAlpha(*text) < 0.5f) continue;
        auto letters = LettersRect(*text);
        if (!letters || letters->width * letters->height <= 0) continue;
        // Starts behind the text in the list, since what was drawn earlier lies under it.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            engine::Graphic* over = drawn[j];
            if (dynamic_cast<engine::Text*>(over) || Below(over->Owner(), text->Owner()) ||
                SeenAlpha(*over) < 0.5f || ToggleMarkOver(*text, *over))
                continue;
            auto seen = VisibleRect(over->Owner());
            auto hidden = seen ? Intersect(*letters, *seen) : std::nullopt;
            // Compares areas of rectangles, one picture at a time. Letters of 120x40 are 4800, a
            // sixth is 800: an overlap of 30x40 is reported, one of 10x40 is not. Several small
            // overlaps are not added up.
            if (!hidden || hidden->width * hidden->height < letters->width * letters->height / 6) continue;
            out.covered.push_back(PathBelow(root, text->Owner()) + " under " +
                                  PathBelow(root, over->Owner()) + " (\"" + text->PlainText() + "\")");
            // The first picture that covers enough is reported, so a text appears at most once.
            break;
        }
    }
}

// Closing punctuation on its own at the start of a wrapped line.
void CheckBreaks(engine::SceneObject* root, engine::Text& text, Findings& out) {
    if (text.HorizontalOverflow() != engine::HorizontalWrapMode::Wrap || !VisibleRect(text.Owner())) return;
    engine::Rect local = text.Owner()->GetRectTransform()->GetRect();
    auto lines =
        engine::TextMetrics::Lines(text.Runs(static_cast<float>(text.FittedFontSize())), local.width);
    static const std::string kClosing[] = {"。", "，", "、", "！", "？", "；", "：", "）", "”"};
    // Starts at the second line, as the first does not come from a break.
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string first = lines[i].empty() ? std::string() : lines[i].front().text;
        // Each mark is compared as a whole string at the start of the line, because it takes
        // several bytes in UTF-8 and a single char could not hold it.
        for (const std::string& c : kClosing)
            if (first.rfind(c, 0) == 0) {
                out.badBreak.push_back(PathBelow(root, text.Owner()) + " \"" + text.PlainText() + "\"");
                return;
            }
    }
}

// Where a drawn object lies on the screen, in whole pixels (a list scrolled, a strip moved, a row unfolded).
std::string Placed(engine::SceneObject* object) {
    // Gives an empty string without a rectangle or canvas. It does not update the layout itself;
    // SeenState() has done so before the walk. Rounding to whole pixels keeps a drift such as 10.1
    // to 10.3 from reading as a change.
    engine::RectTransform* rt = object->GetRectTransform();
    engine::Canvas* canvas = engine::FindCanvas(object);
    if (!rt || !canvas) return {};
    engine::Rect r = engine::RectTransformUtility::ScreenRect(rt, canvas->EventCamera());
    auto px = [](float v) { return std::to_string(static_cast<long>(std::lround(v))); };
    return " at " + px(r.x) + "," + px(r.y) + " " + px(r.width) + "x" + px(r.height);
}

// Writes one line per active object. An inactive one gets no entry, nor do its children, so
// showing or hiding something appears as a path that is present in one map and missing in the
// other.
void CollectSeen(engine::SceneObject* root, engine::SceneObject* object, Seen& out) {
    if (!object->ActiveInHierarchy()) return;
    std::string line;
    // Only objects with an enabled graphic carry a position. When a plain container moves, it is
    // the pictures and texts inside it that show the move.
    if (auto* graphic = object->GetComponent<engine::Graphic>(); graphic && graphic->Enabled())
        line += Placed(object);
    for (const auto& c : object->Components()) {
        if (auto* text = dynamic_cast<engine::Text*>(c.get()); text && text->Enabled())
            line += " text \"" + text->PlainText() + "\"";
        // The sprite's address stands for the picture, so such maps can be compared only within
        // one run of the program.
        if (auto* image = dynamic_cast<engine::Image*>(c.get()); image && image->Enabled())
            line += " picture " +
                    std::to_string(reinterpret_cast<std::uintptr_t>(image->ActiveSprite().get())) + " fill " +
                    std::to_string(image->FillAmount());
        if (auto* toggle = dynamic_cast<engine::Toggle*>(c.get())) line += toggle->IsOn() ? " on" : " off";
        if (auto* button = dynamic_cast<engine::Button*>(c.get()); button && button->Enabled())
            line += button->IsInteractable() ? " tappable" : " greyed";
    }
    std::string& seen = out[PathBelow(root, object)];
    seen += seen.empty() ? line : " |" + line;  // siblings of one name share a path
    for (int i = 0; i < object->ChildCount(); ++i) CollectSeen(root, object->Child(i), out);
}

void CheckButton(engine::SceneObject* root, engine::Button& button, Findings& out) {
    const std::string path = PathBelow(root, button.Owner());
    auto visible = VisibleRect(button.Owner());
    if (!visible) return;
    if (!OnScreen(*visible)) out.offScreen.push_back(path);
    // A greyed button is not dead: it is meant to ignore taps. One that can be tapped must have a
    // listener beyond its class's own, or another component on the object that takes the click.
    if (button.IsInteractable() && AnsweringListeners(button) <= 0 &&
        !HasClickHandler(button.Owner(), button))
        out.deadButton.push_back(path);
}

}  // namespace

// The root itself gives its own name instead of an empty path. For an object that is not below the
// root, the path runs up to the top of its scene.
std::string PathBelow(const engine::SceneObject* root, const engine::SceneObject* object) {
    std::string path;
    for (const engine::SceneObject* o = object; o && o != root; o = o->Parent())
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path.empty() ? object->Name() : path;
}

std::optional<engine::Rect> ScreenRectOf(engine::SceneObject* object) {
    engine::RectTransform* rt = object->GetRectTransform();
    engine::Canvas* canvas = engine::FindCanvas(object);
    if (!rt || !canvas) return std::nullopt;
    // Brings the layout up to date first, so a text or size changed since the last frame is
    // already in the rectangle.
    engine::Canvas::ForceUpdateCanvases();
    return engine::RectTransformUtility::ScreenRect(rt, canvas->EventCamera());
}

Seen SeenState(engine::SceneObject* root) {
    engine::Canvas::ForceUpdateCanvases();
    Seen out;
    CollectSeen(root, root, out);
    // Effects outside the tree get entries of their own. The brackets set them apart from the
    // paths of objects, and the comparison treats them alike.
    out["(toast)"] = test::LastToast();
    // The calls "record" and "onEvent" are left out, so a tap that does no more than make one of
    // these counts as changing nothing.
    for (const auto& call : sim::android::PlatformRecord::Calls())
        if (call.method != "record" && call.method != "onEvent")
            out["(android) " + call.className + "." + call.method] += "I";
    return out;
}

// Returns the paths that the tap changed and that were at rest both before and after it. The
// harness is stepped and the button really pressed, so the screen is left in the state that
// follows the tap.
std::vector<std::string> WhatATapChanges(test::Harness& harness, engine::Button& button,
                                         engine::SceneObject* root) {
    // The answers a tap asks for arrive in real time, however fast the frames run.
    auto answered = [&harness] {
        test::RunUntil(
            harness, [] { return engine::WebRequest::ActiveCount() == 0; }, 5);
    };
    // Requests still open from earlier are let in first; their answers would otherwise arrive
    // later and look like the tap's doing.
    answered();
    // Emptied so that a tap repeating the toast already shown still counts as a change.
    test::ClearToast();
    // What changes by itself over a second before the tap or after it (a countdown, the coins' income) is
    // moving, not the tap's doing.
    Seen before = SeenState(root);
    // A little over a second, so that a clock counting seconds ticks at least once and shows
    // itself as moving.
    harness.Step(1.1);
    Seen idle = SeenState(root);
    button.Press();
    // Half a second for what the tap starts, then its answers, then one frame to draw what they
    // brought.
    harness.Step(0.5);
    answered();
    harness.Frames(1);
    Seen after = SeenState(root);
    harness.Step(1.1);
    answered();
    Seen later = SeenState(root);
    auto moved = [](const Seen& a, const Seen& b, const std::string& path) {
        auto ia = a.find(path), ib = b.find(path);
        // A path in only one of the maps has moved, one in neither has not. This also keeps the
        // comparison below from going through an end iterator.
        if (ia == a.end() || ib == b.end()) return (ia == a.end()) != (ib == b.end());
        return ia->second != ib->second;
    };
    std::set<std::string> paths;
    // Paths come from the four maps together, because a tap may bring objects that were not there
    // before or take others away.
    for (const Seen* s : {&before, &idle, &after, &later})
        for (const auto& [path, seen] : *s) paths.insert(path);
    std::vector<std::string> changed;
    // A label that reads A, A, B, B over the four maps is reported. A countdown of 10, 9, 8, 7
    // also differs across the tap, but it moved before it and is dropped, as is something still
    // moving afterwards.
    for (const std::string& path : paths)
        if (moved(idle, after, path) && !moved(before, idle, path) && !moved(after, later, path))
            changed.push_back(path);
    return changed;
}

// Buttons that can be tapped now: enabled, interactable, active and not wholly hidden by a mask.
// One outside the screen is still included, since only masks are asked.
std::vector<engine::Button*> TappableButtons(engine::SceneObject* root) {
    std::vector<engine::Button*> out;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
        if (button->Enabled() && button->IsInteractable() && button->Owner()->ActiveInHierarchy() &&
            VisibleRect(button->Owner()))
            out.push_back(button);
    return out;
}

Findings Inspect(engine::SceneObject* root) {
    Findings out;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
        if (text->Enabled()) {
            CheckText(root, *text, out);
            CheckBreaks(root, *text, out);
        }
    // Runs once for the whole root and not per text, because it needs the drawing order of the
    // graphics among each other.
    CheckCovered(root, out);
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
        if (button->Enabled()) CheckButton(root, *button, out);
    return out;
}

// A key is the screen's name, a colon and the finding as CheckCovered() words it, without the
// quoted text at its end; the value is the reason. Renaming an object on either path takes the
// entry out of use. The table is built on the first call and lives until the program ends.
const Exceptions& CoveredExceptions() {
    static const Exceptions exceptions = {
        {"WelfareCenter:Panel/ScrollView/Viewport/Content/NewUserTask/Items/TaskItem/Video/Text under "
         "Panel/ScrollView/Viewport/Content/NewUserTask/Finger",
         "the hint finger points at the new-user task's video button, over its label"},
        {"MainScreen:BottomBar/RankingMainButton/Text under BottomBar/ShareRed",
         "the rich list's entry and the share entry never show together (one arm of \"share_location\" "
         "each); the check shows every entry at once"},
    };
    return exceptions;
}

// Here the key is the screen and the button's path alone, which is what CheckButton() puts into
// deadButton.
const Exceptions& DeadButtonExceptions() {
    static const Exceptions exceptions = {
        {"MySettingDialogNew:Panel/Head/Avatar",
         "the settings page's avatar is a picture to the player; only the cheat build gives it a hidden "
         "gesture (five taps show the debug panel)"},
    };
    return exceptions;
}

// Buttons whose tap rightly changes nothing on the screen, unlike those of DeadButtonExceptions(),
// which have nothing listening at all.
const Exceptions& InertTapExceptions() {
    static const Exceptions exceptions = {
        {"RankingDialogNew:Panel/MyRank/Top",
         "the player's own row ignores taps; it is made from the rivals' row, whose tap unfolds it"},
        {"SignInListNewDialog:Panel/BottomContainer/Day7",
         "a day item answers only a day to be made up; today's day is signed by the OK button, and the last "
         "day of a week is never missed inside it"},
        {"WelfareCenter:Panel/ScrollView/Viewport/Content/SignPanel/Days/SignItem",
         "only the next day's item answers (a toast); the days signed and those after the next do nothing"},
    };
    return exceptions;
}

// The value is no reason here but the path of a button to press first, so that the tap on the
// key's button has something to change. Key and value may hold the same path, as in the last
// entry, since siblings of one name share a path.
const Exceptions& TapsThatActAfter() {
    static const Exceptions after = {
        // Card A is chosen when the dialog opens.
        {"BuildGameSelectionDialog:Panel/SelectionA", "Panel/SelectionB"},
        // The strip opens at its left end.
        {"AchievementAlertUI:Panel/LeftButton", "Panel/RightButton"},
        // The cards take taps once a game has started.
        {"OverturnCardView:Cards/Card0", "StartButton"},
        {"OverturnCardView:Cards/Card1", "StartButton"},
        {"OverturnCardView:Cards/Card2", "StartButton"},
        // WeChat and its first option with quota left are chosen when the page opens.
        {"WithdrawCashPage:ScrollView/Viewport/Content/CashType/WechatPayBtn",
         "ScrollView/Viewport/Content/CashType/AliPayBtn"},
        {"WithdrawCashPage:ScrollView/Viewport/Content/CashValue/Content/ItemTemp",
         "ScrollView/Viewport/Content/CashValue/Content/ItemTemp"},
    };
    return after;
}

bool Shot(const std::string& name) {
    const char* dir = std::getenv("TOWER_SHOTS");
    // Without the variable, or with an empty one, no picture is wanted and that counts as success,
    // so a run without pictures does not fail.
    if (!dir || !*dir) return true;
    std::string error;
    // The window is opened by the first shot that needs it and used again by later ones.
    if (!engine::Window::IsOpen() &&
        !engine::Window::Open(engine::WindowOptions{.offscreen = true}, &error)) {
        std::cout << "  no offscreen window: " << error << "\n";
        return false;
    }
    // Creates missing parent directories too and accepts an existing one. This form throws when it
    // fails, whereas a failed window or screenshot is printed and returned as false.
    std::filesystem::create_directories(dir);
    if (engine::Window::Screenshot(std::filesystem::path(dir) / (name + ".png"), &error)) return true;
    std::cout << "  " << name << ": " << error << "\n";
    return false;
}

}  // namespace shots
