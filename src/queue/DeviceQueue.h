#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

namespace karvo {

// The one queue through which every operation on the wheel base runs while the window owns it.
// An operation is a transaction: it starts only when the one before it has ended, so no two of
// them ever have the same request IDs outstanding and no answer can be taken by the wrong one.
//
// A transaction ends
//   - when its start function returns, if it awaits nothing (a write: apply, calibrate, centre);
//   - when the last answer it awaits is in (a load, a save, a read);
//   - when it ends itself through finish(), after hold() (backup and restore, which pace their
//     own steps);
//   - with TimedOut when an awaited answer is more than the answer time-out late;
//   - with Gone when the wheel base goes away while it runs or waits.
// A transaction that is still waiting when its caller's deadline passes is dropped unstarted
// (Busy). The first transaction asked of an idle queue starts at once, inside the call; the
// others start from the event loop, never nested in the handler that ended the one before.
class DeviceQueue : public QObject {
    Q_OBJECT
public:
    enum class Result { Done, TimedOut, Failed, Busy, Gone, Closing };
    Q_ENUM(Result)

    using Finished = std::function<void(Result result, const QString& message)>;
    struct Transaction {
        QString name;                 // for the log: "Load Profile 2"
        std::function<void()> start;  // reports its own errors; throws nothing
        Finished finished;            // may be empty
        QDeadlineTimer startBy{QDeadlineTimer::Forever};
    };

    static constexpr int kDefaultAnswerTimeoutMs = 3000;

    explicit DeviceQueue(QObject* parent = nullptr);
    ~DeviceQueue() override;

    void setAnswerTimeout(int milliseconds) { answerTimeoutMs_ = milliseconds; }
    // Runs when a transaction ends otherwise than done with answers still awaited: the owner
    // forgets those requests, so that a late answer is not taken for a later one's.
    using Abandoned = std::function<void(const QSet<quint8>& requestIds)>;
    void setAbandonedHandler(Abandoned handler) { abandoned_ = std::move(handler); }

    // Queues a transaction; it starts at once when nothing runs or waits.
    void enqueue(Transaction transaction);

    // Within the running transaction: an answer it waits for.
    void await(quint8 requestId);
    // Within the running transaction: it ends itself through finish().
    void hold();
    // Ends the running transaction now (after hold(), or to report a failure).
    void finish(Result result, const QString& message = QString());
    // The answer to a request has been handled (after its acknowledgement).
    void answered(quint8 requestId);

    // Fails the running transaction and every waiting one: the base went away, or the program
    // closes. Nothing that waited is carried out later.
    void failAll(Result result, const QString& message);

    bool isRunning() const { return running_; }
    bool isIdle() const { return !running_ && waiting_.empty(); }
    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    QString runningName() const { return running_ ? current_.name : QString(); }

signals:
    // A transaction that was asked for while another ran or waited.
    void queued(const QString& name, const QString& runningName);
    // Every end of a transaction, after its own finished callback.
    void transactionEnded(const QString& name, karvo::DeviceQueue::Result result,
                          const QString& message);

private:
    void startNext();
    void scheduleNext();
    void completeIfDone();
    void end(Result result, const QString& message);

    Abandoned abandoned_;
    std::deque<Transaction> waiting_;
    Transaction current_;
    bool running_ = false;
    bool starting_ = false;  // inside the running transaction's start function
    bool held_ = false;
    QSet<quint8> awaited_;
    QTimer answerTimer_;
    int answerTimeoutMs_ = kDefaultAnswerTimeoutMs;
    bool nextScheduled_ = false;
    quint64 generation_ = 0;  // tells a finished transaction's late calls apart
};

// "Load Profile 2" and the like: what the log calls a queued request.
QString resultText(DeviceQueue::Result result);

}  // namespace karvo
