#pragma once

namespace game {

// Base of every event payload; payloads add public fields and are read by downcasting.
class EventArgs {
public:
    virtual ~EventArgs() = default;

    // The payload as a T, or nullptr when it is none or of another class.
    template <class T>
    static const T* As(const EventArgs* args) {
        return dynamic_cast<const T*>(args);
    }
};

}  // namespace game
