#pragma once

#include <optional>
#include <string>

namespace game {

// The id that a claim carries in the header "X-Request-Id". It is made once per claim and sent again,
// unchanged, when the claim asks the server what became of it; the server answers a repeated id with its
// first answer and never runs the claim twice. Main thread only.
class RequestId {
public:
    static inline const std::string HEADER = "X-Request-Id";

    // 32 hex digits from the system's random source (never the game's seeded random numbers, so that no
    // two runs make the same ids).
    static std::string New();

    // While a scope lives, every request built (the interceptor) carries its id and is sent once.
    class Scope {
    public:
        explicit Scope(std::string id);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::optional<std::string> outer_;
    };
    static const std::optional<std::string>& Current();
};

}  // namespace game
