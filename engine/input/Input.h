#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,  // the phone's back key arrives as Escape
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// A raw input event as the window or the harness delivers it. Screen positions are pixels with the
// origin at the bottom-left corner and y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    Vector2 position{};
    KeyCode key = KeyCode::None;
    std::string text;  // UTF-8, for Kind::Text
};

// Pointer and key state for the current frame. The window and the harness push events (from any
// thread); they wait in a queue until the next frame's input phase, which applies them in order here
// and hands them to the event system. Pointer 0 is the mouse or the first finger.
class Input {
public:
    static void PushPointerDown(int pointerId, Vector2 screenPosition);
    static void PushPointerMove(int pointerId, Vector2 screenPosition);
    static void PushPointerUp(int pointerId, Vector2 screenPosition);
    static void PushPointerCancel(int pointerId);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);
    static void PushText(std::string utf8);
    static void Push(InputEvent event);

    // True in the frame whose input phase applied the key's press (or release).
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // True while the key is held.
    static bool GetKey(KeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& InputString();

    // Button 0 is pointer 0; the others are never down.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Last position of pointer 0, or of the latest pointer event when pointer 0 is not down.
    static Vector2 MousePosition();

    // Pointers that are down, plus those released this frame.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool AnyPointerDown();

    // Engine side: the input phase.
    static std::vector<InputEvent> TakeQueued();
    static void BeginFrame();
    static void Apply(const InputEvent& event);
    // Forgets every key, pointer and queued event.
    static void Reset();
};

}  // namespace engine
