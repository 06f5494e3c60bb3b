#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

namespace karvo {

class OperationScope;

// The one queue through which every operation on the wheel base runs while its owner holds it.
// An operation is a transaction: it starts only when the one before it has ended, so no two of
// them ever have the same request IDs outstanding and no answer can be taken by the wrong one.
//
// Each transaction has an identity (an OperationId, never reused). Only the running transaction
// can end itself, by its own identity: a late call of a transaction that has already ended (a
// helper's timer, an answer that came after an unplug) changes nothing.
//
// A transaction ends
//   - when its start function returns, if it awaits nothing (a write: apply, calibrate, centre);
//   - when the last answer it awaits is in (a load, a save, a read);
//   - when it ends itself through finish(), after hold() (backup and restore, which pace their
//     own steps);
//   - with TimedOut when an awaited answer is more than the answer time-out late, or when a held
//     transaction shows no progress (nothing sent, nothing answered) for the held watchdog's
//     time;
//   - with Gone when the wheel base goes away while it runs or waits.
// A transaction that is still waiting when its caller's deadline passes is answered Busy at that
// deadline and dropped unstarted; so is one asked for while kMaxWaiting others wait. The first
// transaction asked of an idle queue starts at once, inside the call; the others start from the
// event loop, never nested in the handler that ended the one before.
class DeviceQueue : public QObject {
    Q_OBJECT
public:
    enum class Result { Done, TimedOut, Failed, Busy, Gone, Closing };
    Q_ENUM(Result)

    using OperationId = quint64;
    using Finished = std::function<void(Result result, const QString& message)>;
    struct Transaction {
        QString name;                 // for the log: "Load Profile 2"
        std::function<void()> start;  // reports its own errors; throws nothing
        Finished finished;            // may be empty
        QDeadlineTimer startBy{QDeadlineTimer::Forever};
        QString owner;  // who asked (a bus caller's unique name); empty for the window's own
    };

    static constexpr int kDefaultAnswerTimeoutMs = 3000;
    static constexpr int kDefaultHeldWatchdogMs = 30000;
    static constexpr int kMaxWaiting = 64;

    explicit DeviceQueue(QObject* parent = nullptr);
    ~DeviceQueue() override;

    void setAnswerTimeout(int milliseconds) { answerTimeoutMs_ = milliseconds; }
    void setHeldWatchdog(int milliseconds) { heldWatchdogMs_ = milliseconds; }
    // Runs when a transaction ends otherwise than done with answers still awaited: the owner
    // forgets those requests, so that a late answer is not taken for a later one's.
    using Abandoned = std::function<void(const QSet<quint8>& requestIds)>;
    void setAbandonedHandler(Abandoned handler) { abandoned_ = std::move(handler); }

    // Queues a transaction; it starts at once when nothing runs or waits. Returns its identity,
    // or 0 when it was refused at once (Busy: the queue is full) after its finished callback.
    OperationId enqueue(Transaction transaction);

    // The running transaction's identity (0 when none runs), and its scope (null when none).
    OperationId currentId() const { return running_ ? currentId_ : 0; }
    bool isCurrent(OperationId id) const { return running_ && id != 0 && id == currentId_; }
    OperationScope* scope() const;

    // Within the running transaction: an answer it waits for.
    void await(quint8 requestId);
    // Within the running transaction: it ends itself through finish().
    void hold();
    // Ends the running transaction `id` now (after hold(), or to report a failure); does nothing
    // when `id` is not the running transaction.
    void finish(OperationId id, Result result, const QString& message = QString());
    // A held transaction's sign of life for the watchdog.
    void progress(OperationId id);
    // The answer to a request has been handled (after its acknowledgement).
    void answered(quint8 requestId);

    // Fails the running transaction and every waiting one: the base went away, or the program
    // closes. Nothing that waited is carried out later.
    void failAll(Result result, const QString& message);
    // Drops the waiting transactions of one owner (a caller that left the bus), unstarted and
    // unanswered but for their finished callback (Busy). Returns how many were dropped.
    int dropOwner(const QString& owner);

    bool isRunning() const { return running_; }
    bool isIdle() const { return !running_ && waiting_.empty(); }
    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    QString runningName() const { return running_ ? current_.name : QString(); }
    // The most transactions that have waited at once since the start.
    int mostWaiting() const { return mostWaiting_; }

signals:
    // A transaction that was asked for while another ran or waited.
    void queued(const QString& name, const QString& runningName);
    // Every end of a transaction, after its own finished callback; `owner` is whose it was.
    void transactionEnded(const QString& name, karvo::DeviceQueue::Result result,
                          const QString& message, const QString& owner);

private:
    struct Waiting {
        Transaction transaction;
        OperationId id = 0;
    };
    void startNext();
    void scheduleNext();
    void completeIfDone();
    void end(Result result, const QString& message);
    void armWatch();
    void dropExpired();
    void refuse(Transaction& transaction, const QString& message);

    Abandoned abandoned_;
    std::deque<Waiting> waiting_;
    Transaction current_;
    OperationId currentId_ = 0;
    OperationId lastId_ = 0;
    QPointer<OperationScope> scope_;
    bool running_ = false;
    bool starting_ = false;  // inside the running transaction's start function
    bool held_ = false;
    QSet<quint8> awaited_;
    QTimer answerTimer_;    // the awaited answer's time-out, or a held transaction's watchdog
    QTimer deadlineTimer_;  // the earliest deadline among the waiting transactions
    int answerTimeoutMs_ = kDefaultAnswerTimeoutMs;
    int heldWatchdogMs_ = kDefaultHeldWatchdogMs;
    bool nextScheduled_ = false;
    int mostWaiting_ = 0;
};

// What lives as long as one running transaction: helpers (readers, transfers) are its children
// and die with it. ended() comes first when the transaction ends, whoever ends it, before its
// finished callback, so a helper stops before anyone is told.
class OperationScope : public QObject {
    Q_OBJECT
public:
    explicit OperationScope(DeviceQueue::OperationId id, QObject* parent)
        : QObject(parent), id_(id) {}
    DeviceQueue::OperationId id() const { return id_; }

signals:
    void ended(karvo::DeviceQueue::Result result, const QString& message);

private:
    DeviceQueue::OperationId id_;
};

inline OperationScope* DeviceQueue::scope() const {
    return scope_.data();
}

// "done", "timed out", "busy" and the like: what the log says of how a transaction ended.
QString resultText(DeviceQueue::Result result);

}  // namespace karvo
