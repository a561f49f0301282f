#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Event.h"

namespace engine {

struct SkeletonAnimationData {
    std::string name;
    float duration = 1.0f;

    void Describe(FieldVisitor& v) {
        v("name", name);
        v("duration", duration);
    }
};

// One animation playing (or queued) on a track.
class TrackEntry {
public:
    std::string animation;
    int track = 0;
    bool loop = false;
    float duration = 0;  // seconds of one pass
    float delay = 0;     // seconds to wait before a queued entry starts
    float timeScale = 1.0f;
    float trackTime = 0;  // seconds played
    int completions = 0;

    // After each pass (every loop of a looping entry; once at the end of one that does not loop).
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> Start;
    // When the entry is replaced or its track cleared.
    Event<TrackEntry&> End;

    bool IsComplete() const { return trackTime >= duration; }
    float AnimationTime() const;
};

// A stand-in skeletal animation: tracks of named animations with durations from its template, set or
// queued with loop flags, complete/start/end events, a time scale. While an animation plays it is drawn
// as a placeholder: a panel with the animation's name and a bar of its time (`placeholderSize` local
// units in the world, its rectangle on a UI object). Runs on the scaled frame time in Update.
class SkeletonAnimation : public Component, public CanvasDrawable {
public:
    std::vector<SkeletonAnimationData> animations;
    std::string animationName;  // started on enable when set
    bool loop = false;
    float timeScale = 1.0f;
    std::string skin = "default";
    Vector2 placeholderSize{1, 1};
    int sortingOrder = 0;

    // Events of every entry of every track, after the entry's own.
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> Start;
    Event<TrackEntry&> End;

    // Replaces the track's current and queued entries; none (and a warning) for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry: with delay > 0 it starts that many seconds after the last
    // entry started; with delay <= 0 when the last entry completes its first pass, plus delay. On an
    // empty track it starts at once.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // The entry shown: the lowest track's current entry that loops or has not completed.
    std::shared_ptr<TrackEntry> Playing() const;
    void ClearTrack(int track);
    void ClearTracks();
    bool HasAnimation(std::string_view name) const;
    // Seconds of one pass of an animation; 0 for an unknown one.
    float AnimationDuration(std::string_view name) const;

    void OnEnable() override;
    void Update(float dt) override;
    void Describe(FieldVisitor& v) override;

    // Advances every track by `seconds` × timeScale now.
    void Advance(float seconds);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    const SkeletonAnimationData* Find(std::string_view name) const;
    std::shared_ptr<TrackEntry> MakeEntry(int track, const SkeletonAnimationData& data, bool loop);
    void Begin(Track& t, const std::shared_ptr<TrackEntry>& entry);
    void Finish(const std::shared_ptr<TrackEntry>& entry);
    void AdvanceTrack(int track, float seconds, int depth);

    std::map<int, Track> tracks_;  // nodes are never erased, so references survive handlers
};

// The same stand-in on a UI object (the skeleton drawn in a canvas).
class SkeletonGraphic : public SkeletonAnimation {};

}  // namespace engine
