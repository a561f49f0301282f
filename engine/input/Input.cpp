/*
 * Holds the input state that game code polls. The Push functions put events in a locked queue;
 * once per frame the consumer calls TakeQueued and BeginFrame, then Apply for the events it lets
 * through, and the getters answer from the result. The getters and Apply take no lock, so they
 * belong on one thread, while Push may be called from others. Pointer 0 doubles as the mouse.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace engine {

namespace {

struct PointerState {
    Vector2 position{};
    Vector2 delta{};
    bool down = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool movedThisFrame = false;
    bool canceled = false;
};

struct State {
    // Guards queue alone; the fields below it are used without a lock.
    std::mutex queueLock;
    std::vector<InputEvent> queue;

    std::set<KeyCode> held;
    std::set<KeyCode> downThisFrame;
    std::set<KeyCode> upThisFrame;
    std::string text;
    std::map<int, PointerState> pointers;
    Vector2 mouse{};
};

State& S() {
    static State s;
    return s;
}

}  // namespace

// Changes nothing the getters see until the event goes through Apply.
void Input::Push(InputEvent event) {
    std::lock_guard lock(S().queueLock);
    S().queue.push_back(std::move(event));
}

void Input::PushPointerDown(int pointerId, Vector2 p) {
    Push({InputEvent::Kind::PointerDown, pointerId, p, KeyCode::None, {}});
}
void Input::PushPointerMove(int pointerId, Vector2 p) {
    Push({InputEvent::Kind::PointerMove, pointerId, p, KeyCode::None, {}});
}
void Input::PushPointerUp(int pointerId, Vector2 p) {
    Push({InputEvent::Kind::PointerUp, pointerId, p, KeyCode::None, {}});
}
void Input::PushPointerCancel(int pointerId) {
    Push({InputEvent::Kind::PointerCancel, pointerId, {}, KeyCode::None, {}});
}
void Input::PushKeyDown(KeyCode key) {
    Push({InputEvent::Kind::KeyDown, 0, {}, key, {}});
}
void Input::PushKeyUp(KeyCode key) {
    Push({InputEvent::Kind::KeyUp, 0, {}, key, {}});
}
void Input::PushText(std::string utf8) {
    Push({InputEvent::Kind::Text, 0, {}, KeyCode::None, std::move(utf8)});
}

bool Input::GetKeyDown(KeyCode key) {
    return S().downThisFrame.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return S().upThisFrame.contains(key);
}
bool Input::GetKey(KeyCode key) {
    return S().held.contains(key);
}
bool Input::AnyKeyDown() {
    return !S().downThisFrame.empty();
}
const std::string& Input::InputString() {
    return S().text;
}

// Button 0 is pointer 0; other buttons are never down.
bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.downThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.upThisFrame;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.down;
}

Vector2 Input::MousePosition() {
    return S().mouse;
}

namespace {
std::vector<Touch> Touches() {
    std::vector<Touch> out;
    for (auto& [id, p] : S().pointers) {
        // A released pointer stays in the list for the rest of its frame, so that its Ended or
        // Canceled phase can be read.
        if (!p.down && !p.upThisFrame) continue;
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.delta;
        // The order of the tests matters. A cancel sets upThisFrame too, so it is tested first; a
        // tap that goes down and up within one frame reports Ended, not Began.
        if (p.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (p.upThisFrame) {
            t.phase = TouchPhase::Ended;
        } else if (p.downThisFrame) {
            t.phase = TouchPhase::Began;
        } else if (p.movedThisFrame) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        out.push_back(t);
    }
    return out;
}
}  // namespace

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

// The index counts along the list in order of pointer id and is not the finger id: with pointers 0
// and 3 down, index 1 is finger 3. Out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    auto list = Touches();
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[index];
}

bool Input::AnyPointerDown() {
    for (auto& [id, p] : S().pointers)
        if (p.down) return true;
    return false;
}

std::vector<InputEvent> Input::TakeQueued() {
    std::lock_guard lock(S().queueLock);
    std::vector<InputEvent> out;
    // Swapping keeps the lock short and leaves the queue empty for new pushes.
    out.swap(S().queue);
    return out;
}

// Clears what lasts one frame. Held keys, pressed pointers and positions stay, the positions so
// that the next move can compute its delta.
void Input::BeginFrame() {
    auto& s = S();
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.text.clear();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        PointerState& p = it->second;
        p.downThisFrame = p.upThisFrame = p.movedThisFrame = p.canceled = false;
        p.delta = {};
        ++it;
    }
}

void Input::Apply(const InputEvent& e) {
    auto& s = S();
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            // A repeated key-down for a key already held does not count as a new press.
            if (!s.held.contains(e.key)) s.downThisFrame.insert(e.key);
            s.held.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            // A key-up without a known key-down leaves no mark.
            if (s.held.erase(e.key)) s.upThisFrame.insert(e.key);
            break;
        case InputEvent::Kind::Text:
            s.text += e.text;
            break;
        case InputEvent::Kind::PointerDown: {
            PointerState& p = s.pointers[e.pointerId];
            // A press starts with no delta, so the jump from where the pointer was last seen is
            // not reported as movement.
            p.delta = {};
            p.position = e.position;
            p.down = true;
            p.downThisFrame = true;
            break;
        }
        case InputEvent::Kind::PointerMove: {
            PointerState& p = s.pointers[e.pointerId];
            // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
            p.delta += e.position - p.position;
            p.position = e.position;
            p.movedThisFrame = true;
            break;
        }
        case InputEvent::Kind::PointerUp: {
            PointerState& p = s.pointers[e.pointerId];
            p.delta += e.position - p.position;
            p.position = e.position;
            if (p.down) p.upThisFrame = true;
            p.down = false;
            break;
        }
        case InputEvent::Kind::PointerCancel: {
            PointerState& p = s.pointers[e.pointerId];
            // The position stays as it was, since a cancel is pushed without one.
            if (p.down) {
                p.upThisFrame = true;
                p.canceled = true;
            }
            p.down = false;
            break;
        }
    }
    if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
        e.kind == InputEvent::Kind::PointerUp) {
        auto zero = s.pointers.find(0);
        bool primaryDown = zero != s.pointers.end() && zero->second.down;
        // Pointer 0 always moves the mouse; another pointer does so just while pointer 0 is up, so
        // a second finger cannot pull the mouse away from the first.
        if (e.pointerId == 0 || !primaryDown) s.mouse = e.position;
    }
}

void Input::Reset() {
    auto& s = S();
    {
        std::lock_guard lock(s.queueLock);
        // Events still waiting are lost here; a caller that wants them must call TakeQueued first.
        s.queue.clear();
    }
    s.held.clear();
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.text.clear();
    s.pointers.clear();
    s.mouse = {};
}

}  // namespace engine
