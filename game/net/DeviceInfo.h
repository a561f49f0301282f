#pragma once

namespace game {

// The device flags a withdraw request carries (supplied by the native side as JSON, passed on as read).
struct DeviceInfo {
    bool is_root = false;
    bool is_xposed_exist = false;
    bool is_emulator = false;

    template <class V>
    void Describe(V& v) {
        v("is_root", is_root);
        v("is_xposed_exist", is_xposed_exist);
        v("is_emulator", is_emulator);
    }
};

}  // namespace game
