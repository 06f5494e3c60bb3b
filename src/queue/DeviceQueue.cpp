/*
 * Runs device transactions one at a time on the Qt event loop. enqueue either starts a transaction
 * at once or appends it to a bounded waiting line. startNext pops entries, refuses those whose
 * startBy deadline has passed, and calls each start function inside a fresh OperationScope. A
 * running transaction stays open while request IDs are awaited or it is held; answered, progress
 * and finish move it on. Two single-shot timers end it on a missed answer or a stalled hold, and
 * drop waiting entries at their deadline. Every end, refusal or drop is reported through the
 * finished callback and the transactionEnded signal.
 */
#include "DeviceQueue.h"

#include <algorithm>

namespace karvo {

DeviceQueue::DeviceQueue(QObject* parent) : QObject(parent) {
    answerTimer_.setSingleShot(true);
    // One timer serves two limits: the held watchdog, whose message gives the seconds to three
    // significant digits, and the plain answer time-out.
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        if (!running_)
            return;
        if (held_) {
            end(Result::TimedOut, QStringLiteral("%1 made no progress for %2 s")
                                      .arg(current_.name)
                                      .arg(heldWatchdogMs_ / 1000.0, 0, 'g', 3));
            return;
        }
        end(Result::TimedOut, QStringLiteral("the wheel base did not answer in time"));
    });
    deadlineTimer_.setSingleShot(true);
    connect(&deadlineTimer_, &QTimer::timeout, this, &DeviceQueue::dropExpired);
}

DeviceQueue::~DeviceQueue() = default;

// Every refusal, including a drop for a departed owner, reports Result::Busy: first to the
// callback, then through the signal.
void DeviceQueue::refuse(Transaction& transaction, const QString& message) {
    if (transaction.finished)
        transaction.finished(Result::Busy, message);
    emit transactionEnded(transaction.name, Result::Busy, message, transaction.owner);
}

DeviceQueue::OperationId DeviceQueue::enqueue(Transaction transaction) {
    // A full line refuses the transaction at once and returns 0 in place of an ID.
    if (static_cast<int>(waiting_.size()) >= kMaxWaiting) {
        refuse(transaction,
               QStringLiteral("busy: %1 requests are waiting already").arg(kMaxWaiting));
        return 0;
    }
    const OperationId id = ++lastId_;
    // A transaction starts at once only when nothing runs and nothing waits, which keeps
    // first-come order. Otherwise the queued signal names what it waits behind: the running
    // transaction or the front of the line.
    const bool startNow = !running_ && waiting_.empty();
    if (!startNow)
        emit queued(transaction.name, running_ ? current_.name : waiting_.front().transaction.name);
    waiting_.push_back({std::move(transaction), id});
    // Keeps the largest length the line has reached.
    mostWaiting_ = std::max(mostWaiting_, static_cast<int>(waiting_.size()));
    if (startNow) {
        startNext();
    } else {
        // A start is posted as well, so entries waiting while nothing runs still get started.
        armWatch();
        scheduleNext();
    }
    return id;
}

// Entries whose deadline is forever are skipped. A passed deadline counts as 0, so the timer fires
// at once, and the wait is capped at one day to fit the int milliseconds. Example: 500 ms and 2 s
// left start the timer at 500 ms.
void DeviceQueue::armWatch() {
    // One timer for the earliest deadline: a caller that stops waiting is answered then, not
    // when its turn would have come.
    qint64 earliest = -1;
    for (const Waiting& waiting : waiting_) {
        if (waiting.transaction.startBy.isForever())
            continue;
        const qint64 left = std::max<qint64>(0, waiting.transaction.startBy.remainingTime());
        if (earliest < 0 || left < earliest)
            earliest = left;
    }
    if (earliest < 0)
        deadlineTimer_.stop();
    else
        deadlineTimer_.start(static_cast<int>(std::min<qint64>(earliest, 24 * 3600 * 1000)));
}

void DeviceQueue::dropExpired() {
    // Expired entries are removed and the timer rearmed before any callback runs, so a callback
    // that enqueues sees a line without them.
    std::deque<Waiting> expired;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->transaction.startBy.hasExpired()) {
            expired.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    armWatch();
    for (Waiting& waiting : expired) {
        // The caller has stopped waiting: the work is dropped, never done later.
        refuse(waiting.transaction, QStringLiteral("busy: %1 did not start before its deadline")
                                        .arg(waiting.transaction.name));
    }
}

// An empty owner matches nothing. Only waiting entries are dropped; a running transaction is left
// alone. Returns how many were dropped.
int DeviceQueue::dropOwner(const QString& owner) {
    if (owner.isEmpty())
        return 0;
    std::deque<Waiting> dropped;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->transaction.owner == owner) {
            dropped.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    armWatch();
    for (Waiting& waiting : dropped)
        refuse(waiting.transaction, QStringLiteral("dropped: %1 was asked for by a caller that "
                                                   "has left")
                                        .arg(waiting.transaction.name));
    return static_cast<int>(dropped.size());
}

// At most one start is posted at a time, and none while a transaction runs, because end posts one
// itself.
void DeviceQueue::scheduleNext() {
    if (nextScheduled_ || running_)
        return;
    nextScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        nextScheduled_ = false;
        startNext();
    });
}

void DeviceQueue::startNext() {
    // The loop goes on past refused entries and past transactions that end inside their own start.
    while (!running_ && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.transaction.startBy.hasExpired()) {
            refuse(next.transaction, QStringLiteral("busy: %1 did not start before its deadline")
                                         .arg(next.transaction.name));
            continue;
        }
        armWatch();
        current_ = std::move(next.transaction);
        currentId_ = next.id;
        running_ = true;
        held_ = false;
        awaited_.clear();
        scope_ = new OperationScope(currentId_, this);
        const OperationId id = currentId_;
        // While starting_ is set, answered does not complete the transaction and end does not post
        // a start; the check after the start below does that work.
        starting_ = true;
        try {
            // A copy runs: the transaction may end (and be released) inside its own start.
            const std::function<void()> start = current_.start;
            if (start)
                start();
        } catch (const std::exception& error) {
            // Start functions report their own errors; this only keeps the queue going.
            if (isCurrent(id))
                end(Result::Failed, QString::fromLocal8Bit(error.what()));
        }
        starting_ = false;
        // A start that awaited nothing and did not hold ends here as Done right away.
        if (isCurrent(id))
            completeIfDone();
    }
}

// Each await restarts the timer, using the watchdog period while held.
void DeviceQueue::await(quint8 requestId) {
    if (!running_)
        return;
    awaited_.insert(requestId);
    answerTimer_.start(held_ ? heldWatchdogMs_ : answerTimeoutMs_);
}

// A held transaction ends only through finish, through an error, or when the watchdog passes with
// no progress call to restart it.
void DeviceQueue::hold() {
    if (!running_)
        return;
    held_ = true;
    answerTimer_.start(heldWatchdogMs_);
}

void DeviceQueue::progress(OperationId id) {
    if (isCurrent(id) && held_)
        answerTimer_.start(heldWatchdogMs_);
}

void DeviceQueue::finish(OperationId id, Result result, const QString& message) {
    if (isCurrent(id))
        end(result, message);
}

// IDs that are not awaited, or that arrive while nothing runs, are ignored.
void DeviceQueue::answered(quint8 requestId) {
    if (!running_ || !awaited_.remove(requestId))
        return;
    if (held_)
        answerTimer_.start(heldWatchdogMs_);
    else if (awaited_.isEmpty())
        answerTimer_.stop();
    else
        answerTimer_.start(answerTimeoutMs_);  // the time-out counts per awaited answer
    if (!starting_)
        completeIfDone();
}

void DeviceQueue::completeIfDone() {
    if (running_ && !held_ && awaited_.isEmpty())
        end(Result::Done, QString());
}

void DeviceQueue::end(Result result, const QString& message) {
    answerTimer_.stop();
    // The awaited IDs are copied before clearing, so abandoned_ receives those never answered.
    // That happens only for results other than Done.
    const QSet<quint8> outstanding = awaited_;
    awaited_.clear();
    held_ = false;
    running_ = false;
    // The current transaction is moved out and reset before any callback, so callbacks see an idle
    // queue.
    Transaction ended = std::move(current_);
    current_ = Transaction{};
    // The helpers stop first, then the scope and they go away once the event loop runs (one of
    // them may be what ends the transaction, deep in its own call).
    if (OperationScope* scope = scope_.data()) {
        scope_.clear();
        emit scope->ended(result, message);
        scope->deleteLater();
    }
    if (result != Result::Done && !outstanding.isEmpty() && abandoned_)
        abandoned_(outstanding);
    if (ended.finished)
        ended.finished(result, message);
    emit transactionEnded(ended.name, result, message, ended.owner);
    // When the end happens inside a start, the startNext loop takes the next entry itself.
    if (!starting_)
        scheduleNext();
}

// The line is emptied before the running transaction ends, so the start that end posts finds
// nothing to run. Waiting entries receive the given result rather than Busy.
void DeviceQueue::failAll(Result result, const QString& message) {
    std::deque<Waiting> dropped;
    dropped.swap(waiting_);
    deadlineTimer_.stop();
    if (running_)
        end(result, message);
    for (Waiting& waiting : dropped) {
        if (waiting.transaction.finished)
            waiting.transaction.finished(result, message);
        emit transactionEnded(waiting.transaction.name, result, message, waiting.transaction.owner);
    }
}

// QT_TRANSLATE_NOOP only marks the texts for translation; the English text is what is returned.
QString resultText(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Done:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "done"));
        case DeviceQueue::Result::TimedOut:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "timed out"));
        case DeviceQueue::Result::Failed:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "failed"));
        case DeviceQueue::Result::Busy:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "busy"));
        case DeviceQueue::Result::Gone:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "the wheel base went away"));
        case DeviceQueue::Result::Closing:
            return QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "the program is closing"));
    }
    return {};
}

}  // namespace karvo
