#pragma once

#include <QEvent>
#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace karvo {

class HandOffEvent;

// Hands work from a worker thread to the thread of a context object (the GUI thread) and
// blocks the worker until the work has returned. cancel() releases a blocked worker at once, so
// the GUI thread can stop a worker that is waiting for it without running a nested event loop
// (no deadlock at check-in). What becomes of work already posted depends on the policy: a timer
// tick is dropped; an input report still runs, and its work decides whether it is still wanted
// (a device closed and opened again by the same pass keeps the reports it had already read).
//
// A stream of reports is handed over without allocating memory: the events that carry the work
// and the records the worker waits on are taken from pools and given back when done, and a
// report's bytes travel inside its event (postBytes). The pools grow only to the number of
// hand-offs in flight at once, a few.
class GuiHandOff {
public:
    enum class Cancelled { DropPending, RunPending };
    // Work that takes bytes: a plain function, its context, and the bytes copied at posting.
    using BytesWork = void (*)(void* context, quint64 tag, const quint8* data, int size);
    // Bytes up to this many travel inside the event; longer ones are copied to the heap.
    static constexpr int kInlineBytes = 256;

    explicit GuiHandOff(QObject* context, Cancelled policy = Cancelled::DropPending);
    ~GuiHandOff();
    GuiHandOff(const GuiHandOff&) = delete;
    GuiHandOff& operator=(const GuiHandOff&) = delete;

    struct Call;
    struct Shared;

    // One posted piece of work, for the worker to wait on.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(const Ticket& other);
        Ticket(Ticket&& other) noexcept : call_(std::exchange(other.call_, nullptr)) {}
        Ticket& operator=(Ticket other) noexcept {
            std::swap(call_, other.call_);
            return *this;
        }
        ~Ticket();
        bool isValid() const { return call_ != nullptr; }

    private:
        friend class GuiHandOff;
        explicit Ticket(Call* call) : call_(call) {}
        Call* call_ = nullptr;
    };

    // Worker side. True when the work ran to its end, false when the hand-off was cancelled.
    // With a watch time the worker first watches for the work to return, for at most that long,
    // before it goes to sleep: a worker that hands over back to back (a stream of reports) then
    // neither sleeps nor needs waking, and the GUI thread finds the next hand-off waiting.
    bool run(std::function<void()> work, std::chrono::microseconds watch = {});

    // run() in two steps, so that the worker can wait for something else first (the next
    // report) and then for the work to return. The GUI thread wakes the worker only if it is
    // waiting in wait(); work that returned earlier costs the worker no wake-up. An invalid
    // ticket (the hand-off was cancelled) waits for nothing and returns false.
    Ticket post(std::function<void()> work);
    // Calls work(context, tag, copy of data, size) on the context's thread; nothing allocated
    // for bytes up to kInlineBytes.
    Ticket postBytes(BytesWork work, void* context, quint64 tag, const quint8* data, int size);
    bool wait(const Ticket& ticket, std::chrono::microseconds watch = {});

    // GUI side.
    void cancel();
    void reset();  // allows hand-offs again after a cancel (a new worker)

    // The type of the events that carry hand-offs to the GUI thread.
    static QEvent::Type eventType();

private:
    Ticket postEvent(HandOffEvent* event, Call* call);
    Call* acquireCall(quint64* generation);

    std::unique_ptr<QObject> receiver_;  // lives on the context's thread, runs the posted calls
    Cancelled policy_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace karvo
