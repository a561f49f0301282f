/*
 * Keeps the open native screens in one list, the last opened at the back, and while the list is
 * not empty gives every input event to its back entry.
 */
#include "engine/input/NativeScreen.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

namespace {

std::vector<NativeScreen*>& Open() {
    static std::vector<NativeScreen*> screens;
    return screens;
}

}  // namespace

NativeScreen::~NativeScreen() {
    Close();
}

void NativeScreen::OpenInFront() {
    // Closing first keeps a screen in the list at most once, so opening one that is already open
    // moves it to the front.
    Close();
    Open().push_back(this);
}

void NativeScreen::Close() {
    std::erase(Open(), this);
}

bool NativeScreen::IsOpen() const {
    return std::ranges::find(Open(), this) != Open().end();
}

NativeScreen* NativeScreen::Front() {
    return Open().empty() ? nullptr : Open().back();
}

bool NativeScreen::Take(const InputEvent& event) {
    NativeScreen* front = Front();
    if (!front) return false;
    if (event.kind == InputEvent::Kind::KeyDown &&
        (event.key == KeyCode::Escape || event.key == KeyCode::Backspace))
        front->OnBack();
    return true;
}

}  // namespace engine
