#include "game/net/RequestId.h"

#include <random>

namespace game {

namespace {

std::optional<std::string>& CurrentId() {
    static std::optional<std::string> id;
    return id;
}

}  // namespace

std::string RequestId::New() {
    static std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 4; ++word) {
        uint32_t bits = device();
        for (int i = 0; i < 8; ++i, bits >>= 4) id += digits[bits & 0xF];
    }
    return id;
}

RequestId::Scope::Scope(std::string id) : outer_(std::move(CurrentId())) {
    CurrentId() = std::move(id);
}

RequestId::Scope::~Scope() {
    CurrentId() = std::move(outer_);
}

const std::optional<std::string>& RequestId::Current() {
    return CurrentId();
}

}  // namespace game
