/*
 * Plays tweens and callbacks placed on one timeline as a single tween. The Sequence methods
 * forward to a SequenceCore, which collects entries until it starts; Startup then sorts them and
 * fixes the length. After that Apply turns eased progress into a timeline position and sends the
 * stretch since `position_` through Forward or Backward, which drive the inner tweens with Goto.
 * Callbacks and inner tweens can change the sequence in the middle of a pass, so the passes watch
 * `killed_` and `serial_` and stop when either changes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// It differs from 0 so that the first forward pass also fires callbacks placed at time 0, which a
// pass from 0 would leave out.
constexpr double kBefore = -TweenCore::kEndless;  // position before the start

class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double time;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        double End() const { return tween ? time + tween->FullDuration() : time; }
    };

    SequenceCore() { ease_ = Ease::Linear; }

    // A killed sequence refuses edits without a log entry; one that has started or is nested logs
    // an error.
    bool Editable(std::string_view op) const {
        if (killed_) return false;
        if (started_ || nested_) {
            Log::Error("Sequence::" + std::string(op) +
                       ": the sequence has started or is inside another; ignored");
            return false;
        }
        return true;
    }

    void Add(double time, const Tween& tween, std::string_view op) {
        if (!Editable(op)) return;
        TweenCore* c = tween.Core().get();
        if (!c) {
            Log::Error("Sequence::" + std::string(op) + ": empty tween; ignored");
            return;
        }
        if (c == this || c->killed_ || c->nested_ || c->started_) {
            Log::Error(
                "Sequence::" + std::string(op) +
                ": the tween is this sequence, killed, already in a sequence or already running; ignored");
            return;
        }
        // Written this way round so that NaN becomes 0 along with negative times.
        if (!(time >= 0)) time = 0;
        // From here on another Add refuses this tween, and if it is a sequence itself, it can no
        // longer be edited.
        c->nested_ = true;
        c->playing_ = true;
        entries_.push_back({time, tween.Core(), nullptr});
        // Callbacks leave this alone, so a Join after AppendCallback still lines up with the last
        // tween.
        lastInsert_ = time;
        Grow(entries_.back().End());
    }

    void AddCallback(double time, std::function<void()> callback, std::string_view op) {
        if (!Editable(op) || !callback) return;
        if (!(time >= 0)) time = 0;
        entries_.push_back({time, nullptr, std::move(callback)});
        Grow(time);
    }

    void AppendInterval(double seconds) {
        // A gap has no entry; it only moves the end. After a 1 s tween and a 0.5 s interval, the
        // next Append starts at 1.5.
        if (Editable("AppendInterval") && seconds > 0) duration_ += seconds;
    }

    void PrependInterval(double seconds) {
        if (!Editable("PrependInterval") || !(seconds > 0)) return;
        for (auto& e : entries_) e.time += seconds;
        // Moves along with the entries so that a later Join still meets the same tween.
        lastInsert_ += seconds;
        duration_ += seconds;
    }

    double End() const { return duration_; }
    double LastInsert() const { return lastInsert_; }

    // Reaches nested sequences too, through their own override. A pass that is under way sees
    // `killed_` after its current entry and stops.
    void MarkKilled() override {
        killed_ = true;
        for (auto& e : entries_)
            if (e.tween) e.tween->MarkKilled();
    }

    bool TargetLost() const override {
        if (TargetDead()) return true;
        for (auto& e : entries_)
            if (e.tween && e.tween->TargetLost()) return true;
        return false;
    }

    bool Involves(const ObjectLink* link) const override {
        if (TweenCore::Involves(link)) return true;
        for (auto& e : entries_)
            if (e.tween && e.tween->Involves(link)) return true;
        return false;
    }

    // Drops the callbacks, and with them whatever they captured, but keeps the entries themselves
    // in the list.
    void Release() override {
        TweenCore::Release();
        for (auto& e : entries_) {
            e.callback = nullptr;
            if (e.tween) e.tween->Release();
        }
    }

protected:
    void Startup() override {
        // Forward and Backward depend on time order. The stable sort keeps entries with equal
        // times in the order they were added.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.time < b.time; });
        for (auto& e : entries_) {
            // The loop count has to be cut before End is read below, so that the timeline gets a
            // finite length.
            if (e.tween && e.tween->EffectiveLoops() < 0 && e.tween->duration_ > 0) {
                Log::Error("Sequence: a tween inside a sequence cannot loop endlessly; it plays once");
                e.tween->loops_ = 1;
            }
            Grow(e.End());
        }
        position_ = kBefore;
        lastLeg_ = 0;
    }

    void Apply(double eased, int leg, bool silent) override {
        // A callback may rewind, restart or kill the sequence; a changed `serial_` tells this pass
        // that its positions are out of date.
        const unsigned serial = serial_;
        if (leg != lastLeg_) {
            // Restart-like loops jump between the ends, so the inner tweens are silently taken to
            // the other end first. With length 2, going from position 2 to 0.2 in the next leg
            // runs back to 0, then plays forward from kBefore to 0.2. Yoyo makes no jump, and its
            // position carries over.
            if (loopType_ != LoopType::Yoyo) {
                if (leg > lastLeg_) {
                    // A new loop starts from the beginning.
                    if (position_ != kBefore) Backward(position_, 0, true);
                    position_ = kBefore;
                } else {
                    Forward(position_, duration_, true);
                    position_ = duration_;
                }
                if (killed_ || serial != serial_) return;
            }
            lastLeg_ = leg;
        }
        double to = eased * duration_;
        double from = position_;
        // Set before the pass, so that a Rewind made from a callback is not overwritten when the
        // pass returns.
        position_ = to;
        if (to >= from)
            Forward(from, to, silent);
        else
            Backward(from, to, silent);
    }

    void Rewind() override {
        if (position_ != kBefore) Backward(position_, 0, true);
        position_ = kBefore;
        lastLeg_ = 0;
    }

private:
    void Grow(double end) {
        if (end > duration_) duration_ = end;
    }

    // Play passes from `from` to `to` (later): tweens whose span meets it go to their time; callbacks
    // in (from, to] fire (both ends moved by the rounding allowance, so one frame's end and the next
    // frame's start agree).
    void Forward(double from, double to, bool silent) {
        const unsigned serial = serial_;
        const double lo = from + kTimeEpsilon;
        const double hi = to + kTimeEpsilon;
        for (auto& e : entries_) {
            if (e.tween) {
                // A tween that ended by `from` is left alone; one that ends inside the stretch is
                // sent past its end so it can finish. For a tween at 1 to 2, a pass from 1.5 to 3
                // calls Goto(2).
                if (e.time <= hi && e.End() > from) e.tween->Goto(to - e.time, silent);
            } else if (!silent && e.time > lo && e.time <= hi) {
                e.callback();
            }
            if (killed_ || serial != serial_) return;
        }
    }

    // Play goes back from `from` to `to`: the tweens it passes, in reverse order, back to their time.
    void Backward(double from, double to, bool silent) {
        const unsigned serial = serial_;
        // Reverse order matters when several tweens set the same value: the earliest one writes
        // last, so its value stands. Callbacks are skipped going back, as are tweens that have not
        // started, which have nothing to undo.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->tween || !it->tween->started_) continue;
            // The local time may be negative: going back to 0.5 sends a tween placed at 1 to -0.5.
            if (it->time <= from && it->End() >= to) it->tween->Goto(to - it->time, silent);
            if (killed_ || serial != serial_) return;
        }
    }

    std::vector<Entry> entries_;
    double lastInsert_ = 0;
    double position_ = kBefore;
    int lastLeg_ = 0;
};

// The cast holds because Create gives a Sequence its core and makes it a SequenceCore. Callers
// check for a null core first.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
    return static_cast<SequenceCore*>(core.get());
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    // The end counts intervals and inserted entries too: after a 1 s tween inserted at 2, Append
    // places the next at 3.
    if (core_) AsSequence(core_)->Add(AsSequence(core_)->End(), tween, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) AsSequence(core_)->Add(AsSequence(core_)->LastInsert(), tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (core_) AsSequence(core_)->Add(atTime, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) AsSequence(core_)->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) AsSequence(core_)->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_)
        AsSequence(core_)->AddCallback(AsSequence(core_)->End(), std::move(callback), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    // A time past the end lengthens the timeline up to the callback.
    if (core_) AsSequence(core_)->AddCallback(atTime, std::move(callback), "InsertCallback");
    return *this;
}

}  // namespace engine
