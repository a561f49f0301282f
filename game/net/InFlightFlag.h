#pragma once

#include <string>
#include <vector>

namespace game {

// The in-flight flag of one server call: set while its request runs. Every flag enters one list when it
// is made and leaves it when destroyed, so a new run (a test) clears them all with ClearAll and no hand-
// kept list can miss one. Reads and writes like a bool. Main thread only.
class InFlightFlag {
public:
    explicit InFlightFlag(std::string name);
    ~InFlightFlag();
    InFlightFlag(const InFlightFlag&) = delete;
    InFlightFlag& operator=(const InFlightFlag&) = delete;

    InFlightFlag& operator=(bool value) {
        value_ = value;
        return *this;
    }
    operator bool() const { return value_; }
    const std::string& Name() const { return name_; }

    // Every flag cleared.
    static void ClearAll();
    // The names of the flags that are set, in the order the flags were made.
    static std::vector<std::string> Raised();

private:
    std::string name_;
    bool value_ = false;
};

}  // namespace game
