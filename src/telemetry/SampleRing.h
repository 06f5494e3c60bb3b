#pragma once

#include <QtGlobal>
#include <memory>

namespace karvo {

// A fixed-size ring of time-stamped samples of one series: once full, each new sample replaces
// the oldest. Times are microseconds on the caller's monotonic clock and never go backwards (a
// time earlier than the newest is stored as the newest), so a time range is found by binary
// search. Times and values sit in two arrays, allocated once and never again: 12 bytes a sample.
class SampleRing {
public:
    explicit SampleRing(int capacity);

    int capacity() const { return capacity_; }
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // How many samples were ever pushed; the oldest held one is number pushed() - size().
    qint64 pushed() const { return pushed_; }

    void push(qint64 timeUs, float value);
    void clear();

    // Index 0 is the oldest sample held, size() - 1 the newest.
    qint64 timeAt(int index) const { return times_[physical(index)]; }
    float valueAt(int index) const { return values_[physical(index)]; }

    // The first index whose time is at or after timeUs (size() when there is none).
    int lowerBound(qint64 timeUs) const;
    // The first index whose time is after timeUs (size() when there is none).
    int upperBound(qint64 timeUs) const;

private:
    int physical(int index) const {
        const int at = head_ + index;
        return at >= capacity_ ? at - capacity_ : at;
    }

    int capacity_;
    int head_ = 0;  // physical index of the oldest sample
    int size_ = 0;
    qint64 pushed_ = 0;
    std::unique_ptr<qint64[]> times_;
    std::unique_ptr<float[]> values_;
};

}  // namespace karvo
