/*
 * Times named animations on numbered tracks and raises their events without any skeleton data.
 * Each track holds a current entry and a queue; Update advances the current one, reports finished
 * passes and hands over to the next when its delay is reached. Event handlers may change tracks
 * while this runs, so the code updates a track before raising End or Start and checks afterwards
 * whether its entry is still current.
 */
#include "engine/world/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Limits both the Complete events of one entry in a step and the chain of queued entries started
// in it, so tiny durations cannot hold up a frame.
constexpr int kMaxEventsPerStep = 64;
}

float TrackEntry::AnimationTime() const {
    if (duration <= 0) return 0;
    // With duration 2 and 5 seconds played, a loop is at 1, while a single pass rests at 2.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

void SkeletonAnimation::Describe(FieldVisitor& v) {
    v("animations", animations);
    v("animationName", animationName);
    v("loop", loop);
    v("timeScale", timeScale);
    v("skin", skin);
    v("placeholderSize", placeholderSize);
    v("sortingOrder", sortingOrder);
}

const SkeletonAnimationData* SkeletonAnimation::Find(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    const auto* a = Find(name);
    return a ? a->duration : 0.0f;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const SkeletonAnimationData& data,
                                                         bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation = data.name;
    e->track = track;
    e->loop = loop;
    e->duration = std::max(0.0f, data.duration);
    return e;
}

void SkeletonAnimation::Begin(Track& t, const std::shared_ptr<TrackEntry>& entry) {
    // Set before the events, so a Start handler asking for the current entry gets this one.
    t.current = entry;
    entry->Start.Invoke(*entry);
    Start.Invoke(*entry);
}

void SkeletonAnimation::Finish(const std::shared_ptr<TrackEntry>& entry) {
    entry->End.Invoke(*entry);
    End.Invoke(*entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
    const auto* data = Find(name);
    if (!data || track < 0) {
        Log::Warning("SkeletonAnimation on '" + (Owner() ? Owner()->Name() : std::string()) +
                     "': no animation '" + std::string(name) + "'");
        return nullptr;
    }
    auto entry = MakeEntry(track, *data, loopIt);
    Track& t = tracks_[track];
    // The track is emptied before End is raised, so handlers do not find the old entry or its
    // queue still there.
    auto old = std::move(t.current);
    t.current.reset();
    t.queue.clear();
    if (old) Finish(old);
    Begin(tracks_[track], entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loopIt,
                                                            float delay) {
    const auto* data = Find(name);
    if (!data || track < 0) {
        Log::Warning("SkeletonAnimation on '" + (Owner() ? Owner()->Name() : std::string()) +
                     "': no animation '" + std::string(name) + "'");
        return nullptr;
    }
    Track& t = tracks_[track];
    if (!t.current) {
        auto entry = MakeEntry(track, *data, loopIt);
        Begin(t, entry);
        return entry;
    }
    auto entry = MakeEntry(track, *data, loopIt);
    const auto& last = t.queue.empty() ? t.current : t.queue.back();
    // The delay counts from the start of the previous entry. After one lasting 2 seconds, a delay
    // of -0.5 becomes 1.5. It is read before the push, which could invalidate the reference into
    // the queue.
    entry->delay = delay > 0 ? delay : std::max(0.0f, last->duration + delay);
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::Playing() const {
    // The map is ordered by index, so the first match is the lowest track.
    for (const auto& [index, track] : tracks_)
        if (track.current && (track.current->loop || !track.current->IsComplete())) return track.current;
    return nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    auto old = std::move(it->second.current);
    it->second.current.reset();
    it->second.queue.clear();
    if (old) Finish(old);
}

void SkeletonAnimation::ClearTracks() {
    for (auto& [index, t] : tracks_) ClearTrack(index);
}

void SkeletonAnimation::OnEnable() {
    // An entry still on track 0 is kept, so enabling again does not restart it.
    if (!animationName.empty() && !GetCurrent(0)) SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update(float dt) {
    Advance(dt);
}

void SkeletonAnimation::Advance(float seconds) {
    // The indices are copied first because handlers may add tracks; those wait for the next call.
    std::vector<int> indices;
    for (auto& [index, t] : tracks_) indices.push_back(index);
    for (int index : indices) AdvanceTrack(index, seconds * std::max(0.0f, timeScale), 0);
}

void SkeletonAnimation::AdvanceTrack(int index, float seconds, int depth) {
    Track& t = tracks_[index];
    // This copy keeps the entry alive if a handler replaces it.
    std::shared_ptr<TrackEntry> e = t.current;
    if (!e || depth > kMaxEventsPerStep) return;
    e->trackTime += std::max(0.0f, seconds * e->timeScale);
    // Counts the passes finished so far: a loop of 2 seconds with 5 played has 2. An entry without
    // duration counts as finished once.
    int done = e->duration > 0 ? (e->loop           ? static_cast<int>(e->trackTime / e->duration)
                                  : e->IsComplete() ? 1
                                                    : 0)
                               : 1;
    for (int fired = 0; e->completions < done && fired < kMaxEventsPerStep; ++fired) {
        ++e->completions;
        e->Complete.Invoke(*e);
        // A handler has replaced or cleared the entry, so the rest of this step no longer applies
        // to it.
        if (t.current != e) return;
        Complete.Invoke(*e);
        if (t.current != e) return;
    }
    // Passes beyond the event limit are counted without events, so they are not raised in later
    // steps.
    e->completions = std::max(e->completions, done);
    if (t.queue.empty() || e->trackTime < t.queue.front()->delay) return;
    // Time past the handover goes to the next entry: a delay of 2 reached at 2.3 passes on 0.3, so
    // queued animations do not drift with the frame rate.
    float overshoot = e->trackTime - t.queue.front()->delay;
    auto next = t.queue.front();
    t.queue.erase(t.queue.begin());
    t.current.reset();
    Finish(e);
    if (t.current) return;  // an End handler started something else
    Begin(t, next);
    // Skipped if a Start handler already replaced the entry.
    if (t.current == next) AdvanceTrack(index, overshoot, depth + 1);
}

}  // namespace engine
