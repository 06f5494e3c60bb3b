#include "SampleRing.h"

#include <algorithm>

namespace karvo {

SampleRing::SampleRing(int capacity)
    : capacity_(std::max(1, capacity)),
      // Left uninitialised: only held samples are ever read, and the pages of a large ring are
      // taken from the system as the stream first fills them, not all at once at start.
      times_(std::make_unique_for_overwrite<qint64[]>(static_cast<size_t>(capacity_))),
      values_(std::make_unique_for_overwrite<float[]>(static_cast<size_t>(capacity_))) {}

void SampleRing::push(qint64 timeUs, float value) {
    if (size_ > 0)
        timeUs = std::max(timeUs, timeAt(size_ - 1));
    int at;
    if (size_ < capacity_) {
        at = physical(size_);
        ++size_;
    } else {
        at = head_;
        head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
    }
    times_[at] = timeUs;
    values_[at] = value;
    ++pushed_;
}

void SampleRing::clear() {
    head_ = 0;
    size_ = 0;
}

int SampleRing::lowerBound(qint64 timeUs) const {
    int low = 0;
    int high = size_;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (timeAt(middle) < timeUs)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int SampleRing::upperBound(qint64 timeUs) const {
    int low = 0;
    int high = size_;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (timeAt(middle) <= timeUs)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

}  // namespace karvo
