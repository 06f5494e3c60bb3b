#pragma once

#include <QtGlobal>

#include "SampleRing.h"

namespace karvo {

// How often the force signal clips: the share of the samples of the last 10 seconds whose
// magnitude is at or above the threshold, and the number of clipping episodes since the last
// reset. An episode begins with a sample at or above the threshold after one below it (or after
// a reset with nothing clipping); it lasts while the samples stay at or above.
//
// The window is [now - 10 s, now], both ends included, where now is the newest of the latest
// sample's time and the last advanceTo. Samples pushed out of the ring leave the window early;
// the ring holds 60 s at 1 kHz, six times the window.
class ClippingMeter {
public:
    static constexpr qint64 kWindowUs = 10'000'000;
    static constexpr double kDefaultThreshold = 10000.0;  // the full scale of the force settings
    static constexpr int kDefaultCapacity = 60'000;

    explicit ClippingMeter(int capacity = kDefaultCapacity);

    void addSample(qint64 timeUs, float force);
    // Lets time pass without samples: those older than the window leave it.
    void advanceTo(qint64 nowUs);

    double threshold() const { return threshold_; }
    // A new threshold counts the samples in the window again; it begins no episode of its own.
    // False, and the threshold kept, for a value that is not a finite number above 0.
    bool setThreshold(double threshold);

    // Starts the episode count again at 0. A clip going on at the time is not counted again.
    void resetEpisodes();
    int episodes() const { return episodes_; }

    int samplesInWindow() const { return static_cast<int>(samples_.pushed() - windowStart_); }
    int clippedInWindow() const { return clippedInWindow_; }
    // 0 to 1; 0 while the window holds no samples.
    double clippedShare() const;
    // Whether the newest sample clips.
    bool clipping() const { return clipping_; }

private:
    bool clips(float force) const;
    float valueAtSequence(qint64 sequence) const;
    void leaveWindow();  // the oldest sample of the window leaves it

    SampleRing samples_;
    qint64 windowStart_ = 0;  // sequence number of the oldest sample in the window
    qint64 nowUs_ = 0;
    int clippedInWindow_ = 0;
    int episodes_ = 0;
    bool clipping_ = false;
    double threshold_ = kDefaultThreshold;
};

}  // namespace karvo
