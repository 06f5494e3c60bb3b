#include "DeviceQueue.h"

namespace karvo {

DeviceQueue::DeviceQueue(QObject* parent) : QObject(parent) {
    answerTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        if (!running_ || held_)
            return;
        end(Result::TimedOut, QStringLiteral("the wheel base did not answer in time"));
    });
}

DeviceQueue::~DeviceQueue() = default;

void DeviceQueue::enqueue(Transaction transaction) {
    if (running_ || !waiting_.empty()) {
        emit queued(transaction.name, running_ ? current_.name : waiting_.front().name);
        waiting_.push_back(std::move(transaction));
        scheduleNext();
        return;
    }
    waiting_.push_back(std::move(transaction));
    startNext();
}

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
    while (!running_ && !waiting_.empty()) {
        Transaction next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.startBy.hasExpired()) {
            // The caller has stopped waiting: the work is dropped, never done later.
            const QString message =
                QStringLiteral("busy: %1 did not start before its deadline").arg(next.name);
            if (next.finished)
                next.finished(Result::Busy, message);
            emit transactionEnded(next.name, Result::Busy, message);
            continue;
        }
        current_ = std::move(next);
        running_ = true;
        held_ = false;
        awaited_.clear();
        const quint64 generation = ++generation_;
        starting_ = true;
        try {
            // A copy runs: the transaction may end (and be released) inside its own start.
            const std::function<void()> start = current_.start;
            if (start)
                start();
        } catch (const std::exception& error) {
            // Start functions report their own errors; this only keeps the queue going.
            if (running_ && generation == generation_)
                end(Result::Failed, QString::fromLocal8Bit(error.what()));
        }
        starting_ = false;
        if (running_ && generation == generation_)
            completeIfDone();
    }
}

void DeviceQueue::await(quint8 requestId) {
    if (!running_)
        return;
    awaited_.insert(requestId);
    answerTimer_.start(answerTimeoutMs_);
}

void DeviceQueue::hold() {
    if (running_)
        held_ = true;
}

void DeviceQueue::finish(Result result, const QString& message) {
    if (running_)
        end(result, message);
}

void DeviceQueue::answered(quint8 requestId) {
    if (!running_ || !awaited_.remove(requestId))
        return;
    if (awaited_.isEmpty())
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
    const QSet<quint8> outstanding = awaited_;
    awaited_.clear();
    held_ = false;
    running_ = false;
    ++generation_;
    Transaction ended = std::move(current_);
    current_ = Transaction{};
    if (result != Result::Done && !outstanding.isEmpty() && abandoned_)
        abandoned_(outstanding);
    if (ended.finished)
        ended.finished(result, message);
    emit transactionEnded(ended.name, result, message);
    if (!starting_)
        scheduleNext();
}

void DeviceQueue::failAll(Result result, const QString& message) {
    std::deque<Transaction> dropped;
    dropped.swap(waiting_);
    if (running_)
        end(result, message);
    for (Transaction& transaction : dropped) {
        if (transaction.finished)
            transaction.finished(result, message);
        emit transactionEnded(transaction.name, result, message);
    }
}

QString resultText(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Done:
            return QStringLiteral("done");
        case DeviceQueue::Result::TimedOut:
            return QStringLiteral("timed out");
        case DeviceQueue::Result::Failed:
            return QStringLiteral("failed");
        case DeviceQueue::Result::Busy:
            return QStringLiteral("busy");
        case DeviceQueue::Result::Gone:
            return QStringLiteral("the wheel base went away");
        case DeviceQueue::Result::Closing:
            return QStringLiteral("the program is closing");
    }
    return {};
}

}  // namespace karvo
