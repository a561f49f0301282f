#include "game/net/InFlightFlag.h"

#include <algorithm>

namespace game {

namespace {

// Made on first use, so a flag of any translation unit can enter it during static initialisation.
std::vector<InFlightFlag*>& Flags() {
    static std::vector<InFlightFlag*> flags;
    return flags;
}

}  // namespace

InFlightFlag::InFlightFlag(std::string name) : name_(std::move(name)) {
    Flags().push_back(this);
}

InFlightFlag::~InFlightFlag() {
    std::erase(Flags(), this);
}

void InFlightFlag::ClearAll() {
    for (InFlightFlag* flag : Flags()) flag->value_ = false;
}

std::vector<std::string> InFlightFlag::Raised() {
    std::vector<std::string> names;
    for (const InFlightFlag* flag : Flags())
        if (flag->value_) names.push_back(flag->name_);
    return names;
}

}  // namespace game
