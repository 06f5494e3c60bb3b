/*
 * Keeps a sliding 10-second window over the ring by sequence number, where each pushed sample has
 * a number and its ring index is that number minus the number of the oldest held sample. addSample
 * pushes the sample, counts clips and episodes, then calls advanceTo with the newest time so that
 * old samples leave the window. Every departure goes through leaveWindow, so clippedInWindow_
 * always counts the clipping samples from windowStart_ up to pushed().
 */
#include "ClippingMeter.h"

#include <algorithm>
#include <cmath>

namespace karvo {

ClippingMeter::ClippingMeter(int capacity) : samples_(capacity) {}

bool ClippingMeter::clips(float force) const {
    return std::abs(static_cast<double>(force)) >= threshold_;
}

float ClippingMeter::valueAtSequence(qint64 sequence) const {
    // Turns a sequence number into a ring index: with 60,000 samples held and 70,000 pushed,
    // sequence 10,000 is index 0. The sample must still be held.
    return samples_.valueAt(static_cast<int>(sequence - (samples_.pushed() - samples_.size())));
}

void ClippingMeter::leaveWindow() {
    if (clips(valueAtSequence(windowStart_)))
        --clippedInWindow_;
    ++windowStart_;
}

void ClippingMeter::addSample(qint64 timeUs, float force) {
    // A full ring drops its oldest sample; if that one is still in the window it leaves first.
    if (samples_.size() == samples_.capacity() &&
        windowStart_ == samples_.pushed() - samples_.size())
        leaveWindow();
    samples_.push(timeUs, force);
    const bool clipped = clips(force);
    if (clipped) {
        ++clippedInWindow_;
        // An episode starts only when the previous newest sample did not clip. clipping_ stays set
        // across resetEpisodes, so a clip already going on is not counted again.
        if (!clipping_)
            ++episodes_;
    }
    clipping_ = clipped;
    // Uses the stored time rather than timeUs, because push raises a time earlier than the newest
    // up to the newest.
    advanceTo(samples_.timeAt(samples_.size() - 1));
}

void ClippingMeter::advanceTo(qint64 nowUs) {
    // now never moves back, so an earlier nowUs leaves the window where it is.
    nowUs_ = std::max(nowUs_, nowUs);
    // A sample exactly at now - 10 s stays in the window: with now at 25,000,000, times from
    // 15,000,000 on are kept.
    const qint64 oldestKept = nowUs_ - kWindowUs;
    const qint64 firstHeld = samples_.pushed() - samples_.size();
    while (windowStart_ < samples_.pushed() &&
           samples_.timeAt(static_cast<int>(windowStart_ - firstHeld)) < oldestKept)
        leaveWindow();
}

bool ClippingMeter::setThreshold(double threshold) {
    if (!std::isfinite(threshold) || threshold <= 0)
        return false;
    threshold_ = threshold;
    const qint64 firstHeld = samples_.pushed() - samples_.size();
    clippedInWindow_ = 0;
    for (qint64 s = windowStart_; s < samples_.pushed(); ++s)
        if (clips(samples_.valueAt(static_cast<int>(s - firstHeld))))
            ++clippedInWindow_;
    // Only clipping_ is taken again, from the newest sample under the new threshold. episodes_ is
    // left alone, so changing the threshold starts no episode.
    clipping_ = !samples_.isEmpty() && clips(samples_.valueAt(samples_.size() - 1));
    return true;
}

void ClippingMeter::resetEpisodes() {
    episodes_ = 0;
}

double ClippingMeter::clippedShare() const {
    const int samples = samplesInWindow();
    return samples > 0 ? static_cast<double>(clippedInWindow_) / samples : 0.0;
}

}  // namespace karvo
