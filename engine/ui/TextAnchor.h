/*
 * Names the nine text anchor positions and derives horizontal and vertical fractions from their
 * numeric order.
 */
#pragma once

#include "engine/scene/Field.h"

namespace engine {

// The order is part of the contract: rows from top to bottom, each left to right, three to a row.
// The fraction functions below compute from these numbers, so reordering or inserting a value
// breaks them.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char*, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
};

// 0, 0.5 or 1: where an anchor sits along x (left to right) and y (top to bottom).
constexpr float HorizontalFraction(TextAnchor a) {
    // The remainder is the column: MiddleRight is 5, 5 % 3 = 2, giving 1.
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
constexpr float VerticalFractionFromTop(TextAnchor a) {
    // The quotient is the row: for MiddleRight 5 / 3 = 1, giving 0.5.
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
