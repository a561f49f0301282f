#pragma once

namespace engine {

struct InputEvent;

// A screen of the host platform in front of the game, as an activity started over the game's on a phone.
// While one is open the game gets no input: the input phase hands the back key (Escape, Backspace) to
// the front screen and drops every other event. Screens stack; the last opened is in front. A screen
// closes itself at the latest when it is destroyed. Main thread.
class NativeScreen {
public:
    NativeScreen() = default;
    NativeScreen(const NativeScreen&) = delete;
    NativeScreen& operator=(const NativeScreen&) = delete;
    virtual ~NativeScreen();

    void OpenInFront();
    void Close();
    bool IsOpen() const;
    // The back key, while this screen is in front.
    virtual void OnBack() = 0;

    static NativeScreen* Front();
    // The input phase offers each event here first: true when a native screen took it.
    static bool Take(const InputEvent& event);
};

}  // namespace engine
