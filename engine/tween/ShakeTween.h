#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Shakes a vector around the value it starts from, through random waypoints, back to it at the end.
class ShakeTween final : public TweenCore {
public:
    // `uniform`: one offset for every axis (scaled by each axis' strength), else one per axis.
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
               Vector3 strength, int vibrato, float randomness, bool fadeOut, bool uniform);

    void Release() override;

protected:
    void Startup() override;
    void Apply(double eased, int leg, bool silent) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    bool uniform_;
    Vector3 origin_;
    std::vector<Vector3> offsets_;  // the waypoints; the path starts and ends at no offset
};

}  // namespace engine
