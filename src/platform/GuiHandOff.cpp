#include "GuiHandOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <cstring>
#include <thread>

// ThreadSanitizer cannot see the lock that orders a posted event (Qt's own mutexes are futexes
// in a library built without it); the hand-off tells it about that order itself.
#if defined(__SANITIZE_THREAD__)
#define KARVO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KARVO_TSAN 1
#endif
#endif
#ifdef KARVO_TSAN
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace karvo {

namespace {

void publish(void* address) {
#ifdef KARVO_TSAN
    __tsan_release(address);
#else
    static_cast<void>(address);
#endif
}

void receive(void* address) {
#ifdef KARVO_TSAN
    __tsan_acquire(address);
#else
    static_cast<void>(address);
#endif
}

const QEvent::Type kHandOffEventType = GuiHandOff::eventType();

// The memory of hand-off events, kept for the next one instead of given back: posting a report
// allocates nothing once as many events exist as are ever in flight at once. Never destroyed,
// as events may still be freed while the program exits.
struct EventPool {
    std::mutex mutex;
    std::vector<void*> free;
    size_t made = 0;
};

EventPool& eventPool() {
    static auto* pool = new EventPool;
    return *pool;
}

}  // namespace

struct GuiHandOff::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
    quint64 generation = 0;
    std::vector<std::unique_ptr<Call>> calls;  // every record made, in use or free
    std::vector<Call*> freeCalls;
};

// What a worker waits on: whether its work is done and whether it ran. Held by the ticket and
// by the event, and returned to its hand-off's pool when both are gone.
struct GuiHandOff::Call {
    std::atomic<int> references{0};
    bool done = false;  // under Shared::mutex
    bool ran = false;
    std::shared_ptr<Shared> owner;  // while in use: the pool outlives the hand-off if need be
};

namespace {

void releaseCall(GuiHandOff::Call* call) {
    if (call->references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // The last holder gives it back; the pool may go with the owner, after the unlock.
    const std::shared_ptr<GuiHandOff::Shared> owner = std::move(call->owner);
    std::lock_guard lock(owner->mutex);
    owner->freeCalls.push_back(call);  // never grows here: reserved when the record was made
}

template <typename Done>
void watchForReturn(GuiHandOff::Shared& shared, Done done, std::chrono::microseconds watch) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + watch;
    for (;;) {
        {
            std::lock_guard lock(shared.mutex);
            if (done() || shared.cancelled || Clock::now() >= until)
                return;
        }
        // Yielding, not spinning: when the GUI thread waits for this processor (a busy machine),
        // it runs at once instead of after the watch.
        std::this_thread::yield();
    }
}

}  // namespace

// One handed-over call. The worker builds it completely before posting it and never touches it
// again; Qt deletes it on the receiving thread, after the call or when the receiver goes. The
// event owns everything it touches: the worker may be gone when it runs.
class HandOffEvent : public QEvent {
public:
    HandOffEvent(std::shared_ptr<GuiHandOff::Shared> shared, GuiHandOff::Call* call,
                 quint64 generation, bool runPending)
        : QEvent(kHandOffEventType),
          shared_(std::move(shared)),
          call_(call),
          generation_(generation),
          runPending_(runPending) {}
    ~HandOffEvent() override {
        receive(this);
        releaseCall(call_);
    }

    static void* operator new(size_t size) {
        EventPool& pool = eventPool();
        std::lock_guard lock(pool.mutex);
        if (!pool.free.empty() && size == sizeof(HandOffEvent)) {
            void* memory = pool.free.back();
            pool.free.pop_back();
            return memory;
        }
        void* memory = ::operator new(size);
        pool.free.reserve(++pool.made);
        return memory;
    }
    static void operator delete(void* memory) {
        EventPool& pool = eventPool();
        std::lock_guard lock(pool.mutex);
        pool.free.push_back(memory);
    }

    void setWork(std::function<void()> work) { function_ = std::move(work); }
    void setWork(GuiHandOff::BytesWork work, void* context, quint64 tag, const quint8* data,
                 int size) {
        bytesWork_ = work;
        context_ = context;
        tag_ = tag;
        size_ = std::max(0, size);
        if (size_ > GuiHandOff::kInlineBytes) {
            heap_ = std::make_unique<quint8[]>(static_cast<size_t>(size_));
            if (data)
                std::memcpy(heap_.get(), data, static_cast<size_t>(size_));
        } else if (size_ > 0 && data) {
            std::memcpy(inline_.data(), data, static_cast<size_t>(size_));
        }
    }

    void run() {
        GuiHandOff::Shared& shared = *shared_;
        {
            std::lock_guard lock(shared.mutex);
            const bool stale = shared.cancelled || shared.generation != generation_;
            if (stale && !runPending_) {
                call_->done = true;
                shared.wake.notify_all();
                return;
            }
        }
        if (bytesWork_)
            bytesWork_(context_, tag_, heap_ ? heap_.get() : inline_.data(), size_);
        else
            function_();
        {
            std::lock_guard lock(shared.mutex);
            call_->done = true;
            call_->ran = true;
        }
        // Woken after the unlock, the worker does not wake up only to wait for the mutex. A
        // worker that is not waiting (it waits for its next report) costs no system call.
        shared.wake.notify_all();
    }

private:
    std::shared_ptr<GuiHandOff::Shared> shared_;
    GuiHandOff::Call* call_;
    quint64 generation_;
    bool runPending_;
    std::function<void()> function_;
    GuiHandOff::BytesWork bytesWork_ = nullptr;
    void* context_ = nullptr;
    quint64 tag_ = 0;
    int size_ = 0;
    std::array<quint8, GuiHandOff::kInlineBytes> inline_;
    std::unique_ptr<quint8[]> heap_;
};

namespace {

class HandOffReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        receive(event);  // before even the type is read
        if (event->type() != kHandOffEventType)
            return QObject::event(event);
        static_cast<HandOffEvent*>(event)->run();
        return true;
    }
};

}  // namespace

GuiHandOff::GuiHandOff(QObject* context, Cancelled policy)
    : receiver_(std::make_unique<HandOffReceiver>()),
      policy_(policy),
      shared_(std::make_shared<Shared>()) {
    receiver_->moveToThread(context->thread());
}

GuiHandOff::~GuiHandOff() = default;

QEvent::Type GuiHandOff::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

GuiHandOff::Ticket::Ticket(const Ticket& other) : call_(other.call_) {
    if (call_)
        call_->references.fetch_add(1, std::memory_order_relaxed);
}

GuiHandOff::Ticket::~Ticket() {
    if (call_)
        releaseCall(call_);
}

bool GuiHandOff::run(std::function<void()> work, std::chrono::microseconds watch) {
    return wait(post(std::move(work)), watch);
}

GuiHandOff::Call* GuiHandOff::acquireCall(quint64* generation) {
    Shared& shared = *shared_;
    std::lock_guard lock(shared.mutex);
    if (shared.cancelled)
        return nullptr;
    *generation = shared.generation;
    if (shared.freeCalls.empty()) {
        shared.calls.push_back(std::make_unique<Call>());
        shared.freeCalls.reserve(shared.calls.size());
        shared.freeCalls.push_back(shared.calls.back().get());
    }
    Call* call = shared.freeCalls.back();
    shared.freeCalls.pop_back();
    call->done = false;
    call->ran = false;
    call->owner = shared_;
    call->references.store(2, std::memory_order_relaxed);  // the ticket and the event
    return call;
}

GuiHandOff::Ticket GuiHandOff::postEvent(HandOffEvent* event, Call* call) {
    publish(event);
    QCoreApplication::postEvent(receiver_.get(), event);
    return Ticket(call);
}

GuiHandOff::Ticket GuiHandOff::post(std::function<void()> work) {
    quint64 generation = 0;
    Call* call = acquireCall(&generation);
    if (!call)
        return {};
    auto* event = new HandOffEvent(shared_, call, generation, policy_ == Cancelled::RunPending);
    event->setWork(std::move(work));
    return postEvent(event, call);
}

GuiHandOff::Ticket GuiHandOff::postBytes(BytesWork work, void* context, quint64 tag,
                                         const quint8* data, int size) {
    quint64 generation = 0;
    Call* call = acquireCall(&generation);
    if (!call)
        return {};
    auto* event = new HandOffEvent(shared_, call, generation, policy_ == Cancelled::RunPending);
    event->setWork(work, context, tag, data, size);
    return postEvent(event, call);
}

bool GuiHandOff::wait(const Ticket& ticket, std::chrono::microseconds watch) {
    if (!ticket.call_)
        return false;
    Call& call = *ticket.call_;
    Shared& shared = *shared_;
    if (watch.count() > 0)
        watchForReturn(
            shared, [&call] { return call.done; }, watch);
    std::unique_lock lock(shared.mutex);
    shared.wake.wait(lock, [&] { return call.done || shared.cancelled; });
    return call.ran;
}

void GuiHandOff::cancel() {
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
    shared_->wake.notify_all();
}

void GuiHandOff::reset() {
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = false;
    ++shared_->generation;
}

}  // namespace karvo
