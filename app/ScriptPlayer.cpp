#include "app/ScriptPlayer.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/File.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "sim/android/Script.h"

namespace app {

namespace {

// The script's own lines go to the console whatever the game's log level.
void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool IsPoint(const nlohmann::json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

bool IsStep(const nlohmann::json& s) {
    if (!s.is_object() || s.size() != 1) return false;
    if (auto it = s.find("wait"); it != s.end()) return it->is_number() && it->get<double>() >= 0;
    if (auto it = s.find("tap"); it != s.end()) return it->is_string();
    if (auto it = s.find("tapIfShown"); it != s.end()) return it->is_string();
    if (auto it = s.find("waitFor"); it != s.end()) return it->is_string();
    if (auto it = s.find("tapAt"); it != s.end()) return IsPoint(*it);
    if (auto it = s.find("drag"); it != s.end())
        return it->is_array() && it->size() == 2 && (*it)[0].is_string() && (*it)[1].is_string();
    if (auto it = s.find("type"); it != s.end())
        return it->is_array() && it->size() == 2 && (*it)[0].is_string() && (*it)[1].is_string();
    if (auto it = s.find("log"); it != s.end()) return it->is_string();
    if (auto it = s.find("android"); it != s.end()) return it->is_object();
    return s.contains("back") || s.contains("status") || s.contains("state");
}

// A scene path whose parts may end in "[n]": the n-th (from 0) shown child of that name, for rows made
// from one template.
engine::SceneObject* FindTarget(const std::string& path) {
    if (path.find('[') == std::string::npos) return engine::FindByPath(path);
    engine::SceneObject* cur = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        int index = -1;
        if (size_t open = part.find('['); open != std::string::npos && part.back() == ']') {
            try {
                index = std::stoi(part.substr(open + 1, part.size() - open - 2));
            } catch (const std::exception&) {
                return nullptr;
            }
            part.resize(open);
        }
        if (!cur) {
            if (index >= 0) return nullptr;
            cur = engine::FindByPath(part);
        } else if (index < 0) {
            cur = cur->FindChild(part);
        } else {
            engine::SceneObject* found = nullptr;
            for (int i = 0, n = 0; i < cur->ChildCount() && !found; ++i) {
                engine::SceneObject* c = cur->Child(i);
                if (c->Name() == part && c->ActiveInHierarchy() && n++ == index) found = c;
            }
            cur = found;
        }
        if (!cur || slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

// For a target that was not shown: the shown children of its nearest shown ancestor (for a
// dialog's button, the dialogs open instead).
std::string ShownInstead(const std::string& target) {
    std::string path = target;
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/')) {
        path.resize(slash);
        engine::SceneObject* o = FindTarget(path);
        if (!o || !o->ActiveInHierarchy()) continue;
        std::string names;
        for (int i = 0; i < o->ChildCount(); ++i) {
            engine::SceneObject* c = o->Child(i);
            if (!c->ActiveInHierarchy()) continue;
            names += (names.empty() ? "" : ", ") + c->Name();
        }
        return path + " shows " + (names.empty() ? std::string("nothing") : names);
    }
    return "no part of it exists";
}

constexpr int kDragMoves = 12;
constexpr int kMaxIncludeDepth = 8;
constexpr double kWaitForLimit = 15.0;

}  // namespace

void ScriptPlayer::Load(const std::string& path) {
    LoadFile(path, 0);
}

void ScriptPlayer::LoadFile(const std::filesystem::path& path, int depth) {
    const std::string name = path.string();
    if (depth > kMaxIncludeDepth)
        throw std::runtime_error("script " + name + ": included more than " +
                                 std::to_string(kMaxIncludeDepth) + " deep (an include cycle?)");
    auto text = engine::File::ReadText(path);
    if (!text) throw std::runtime_error("script " + name + ": cannot be read");
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        throw std::runtime_error("script " + name + ": expected a JSON list of steps");
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& step = doc[i];
        if (step.is_object() && step.size() == 1 && step.contains("include") && step["include"].is_string()) {
            LoadFile(path.parent_path() / step["include"].get<std::string>(), depth + 1);
            continue;
        }
        if (!IsStep(step))
            throw std::runtime_error("script " + name + ": step " + std::to_string(i + 1) +
                                     " is not understood");
        steps_.push_back(step);
    }
}

std::optional<engine::Vector2> ScriptPlayer::Locate(const std::string& target) const {
    if (target.starts_with('#')) return resolver_ ? resolver_(target) : std::nullopt;
    engine::SceneObject* o = FindTarget(target);
    return o && o->ActiveInHierarchy() ? engine::ScreenCentre(o) : std::nullopt;
}

bool ScriptPlayer::Type(const std::string& target, const std::string& text) {
    engine::SceneObject* o = FindTarget(target);
    engine::Ref<engine::InputField> field(o && o->ActiveInHierarchy() ? o->GetComponent<engine::InputField>()
                                                                      : nullptr);
    if (!field) {
        Print("script: nothing to type into at '" + target + "'");
        return false;
    }
    field->ActivateInputField();
    if (!field->IsFocused()) {
        Print("script: nothing to type into at '" + target + "' (it takes no input)");
        return false;
    }
    Print("script: type into " + target);
    // The field is focused this frame; the old text goes, the new one is typed, then the edit ends.
    pending_.push_back([field, text] {
        if (!field) return;
        if (!field->GetText().empty()) field->SetText("");
        field->AppendText(text);
    });
    pending_.push_back([field] {
        if (field) field->DeactivateInputField();
    });
    return true;
}

void ScriptPlayer::Update(float dt) {
    if (!pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
        return;
    }
    if (!waitFor_.empty()) {
        waitLeft_ -= dt;
        if (!Locate(waitFor_)) {
            if (waitLeft_ > 1e-9) return;
            Print("script: '" + waitFor_ + "' was not shown in time (" + ShownInstead(waitFor_) + ")");
        }
        waitFor_.clear();
        waitLeft_ = 0;
    } else if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 1e-9) return;
    }
    while (next_ < steps_.size()) {
        const auto& s = steps_[next_++];
        if (auto it = s.find("wait"); it != s.end()) {
            waitLeft_ = it->get<double>();
            return;
        }
        if (auto it = s.find("waitFor"); it != s.end()) {
            waitFor_ = it->get<std::string>();
            waitLeft_ = kWaitForLimit;
            return;
        }
        if (auto it = s.find("log"); it != s.end()) {
            Print("script: " + it->get<std::string>());
            continue;
        }
        if (auto it = s.find("android"); it != s.end()) {
            sim::android::Script::Load(*it);
            continue;
        }
        if (s.contains("status")) {
            Print("script: " + (status_ ? status_() : std::string()));
            continue;
        }
        if (s.contains("state")) {
            Print("script: the player's state");
            if (state_)
                for (const std::string& line : state_()) Print("script: state: " + line);
            continue;
        }
        if (s.contains("back")) {
            engine::Input::PushKeyDown(engine::KeyCode::Escape);
            pending_.push_back([] { engine::Input::PushKeyUp(engine::KeyCode::Escape); });
            return;
        }
        if (auto it = s.find("drag"); it != s.end()) {
            std::string from = (*it)[0].get<std::string>(), to = (*it)[1].get<std::string>();
            auto a = Locate(from), b = Locate(to);
            if (!a || !b) {
                Print("script: nothing to drag from '" + from + "' to '" + to + "'");
                continue;
            }
            Print("script: drag " + from + " to " + to);
            engine::Input::PushPointerDown(0, *a);
            for (int i = 1; i <= kDragMoves; ++i) {
                float t = static_cast<float>(i) / kDragMoves;
                engine::Vector2 p{a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t};
                pending_.push_back([p] { engine::Input::PushPointerMove(0, p); });
            }
            pending_.push_back([p = *b] { engine::Input::PushPointerUp(0, p); });
            return;
        }
        if (auto it = s.find("type"); it != s.end()) {
            if (Type((*it)[0].get<std::string>(), (*it)[1].get<std::string>())) return;
            continue;
        }
        engine::Vector2 p;
        if (auto it = s.find("tapAt"); it != s.end()) {
            p = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            const bool always = s.contains("tap");
            std::string target = s[always ? "tap" : "tapIfShown"].get<std::string>();
            auto centre = Locate(target);
            if (!centre) {
                if (always) Print("script: nothing to tap at '" + target + "'");
                continue;
            }
            p = *centre;
            Print("script: tap " + target);
        }
        engine::Input::PushPointerDown(0, p);
        pending_.push_back([p] { engine::Input::PushPointerUp(0, p); });
        return;
    }
}

}  // namespace app
