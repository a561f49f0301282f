#pragma once

#include <string_view>

namespace game::Orvane {

// The size of a native or banner ad box, in screen pixels.
struct VLSizeModel {
    VLSizeModel(float width, float height) : width(width), height(height) {}
    float width;
    float height;
};

enum class VLAdError { VLAD_ERROR_LOAD_UNKNOWN = 0, VLAD_ERROR_NO_CACHE = -1, VLAD_ERROR_LOAD_FAIL = -2 };

constexpr std::string_view VLAdErrorName(VLAdError error) {
    switch (error) {
        case VLAdError::VLAD_ERROR_LOAD_UNKNOWN:
            return "VLAD_ERROR_LOAD_UNKNOWN";
        case VLAdError::VLAD_ERROR_NO_CACHE:
            return "VLAD_ERROR_NO_CACHE";
        case VLAdError::VLAD_ERROR_LOAD_FAIL:
            return "VLAD_ERROR_LOAD_FAIL";
    }
    return "VLAD_ERROR_LOAD_UNKNOWN";
}

}  // namespace game::Orvane
