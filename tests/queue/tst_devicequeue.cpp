/*
 * Checks a queue that runs device transactions one at a time. When a transaction's turn comes, its
 * start callback runs. It may then await answer ids, hold itself until its own finish call, or end
 * at once, and its finished callback reports the result. The helpers below make every start and
 * finished callback append to a shared Journal, so each test checks the exact order of events.
 * Tests drive the queue through answered, finish, progress, failAll and dropOwner. They turn to
 * the event loop (processEvents, qWait, QTRY_*) where the queue defers the next start or depends
 * on its timers.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "DeviceQueue.h"

using namespace karvo;

namespace {

// Records what the transactions did, in order.
struct Journal {
    // Entries read "name:start" or "name:" followed by resultText of the outcome, in the order
    // they happened.
    QStringList events;
    // The returned callback captures this, so the Journal must outlive every transaction built
    // from it. The message text is dropped here; tests that need it install their own finished
    // callback.
    std::function<void(DeviceQueue::Result, const QString&)> ended(const QString& name) {
        return [this, name](DeviceQueue::Result result, const QString&) {
            events << name + QStringLiteral(":") + resultText(result);
        };
    }
};

DeviceQueue::Transaction transaction(const QString& name, Journal& journal,
                                     std::function<void()> start) {
    DeviceQueue::Transaction t;
    t.name = name;
    // The start is moved into the lambda and the journal is captured by reference. "name:start" is
    // logged before the test's own start runs, so anything that start triggers is logged after it.
    t.start = [name, &journal, start = std::move(start)] {
        journal.events << name + QStringLiteral(":start");
        if (start)
            start();
    };
    t.finished = journal.ended(name);
    return t;
}

}  // namespace

class TestDeviceQueue : public QObject {
    Q_OBJECT
private slots:
    // A transaction that neither awaits nor holds ends inside enqueue itself when the queue is
    // idle. Both events are therefore present right after the call.
    void fixtureWorks() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction(QStringLiteral("write"), journal, {}));
        QCOMPARE(journal.events, (QStringList{"write:start", "write:done"}));
        QVERIFY(queue.isIdle());
    }

    void transactionsRunOneAtATimeInOrder() {
        DeviceQueue queue;
        Journal journal;
        // Load stays running until both 227 and 228 are answered; the order between them is not
        // tested.
        queue.enqueue(transaction("load", journal, [&] {
            queue.await(227);
            queue.await(228);
        }));
        queue.enqueue(transaction("backup", journal, [&] { queue.await(224); }));
        queue.enqueue(transaction("apply", journal, {}));
        QCOMPARE(journal.events, (QStringList{"load:start"}));
        QCOMPARE(queue.waitingCount(), 2);

        queue.answered(224);  // not the running one's: ignored
        queue.answered(227);
        // Processing events proves that answering 227 alone does not end load, because 228 is
        // still awaited.
        QCoreApplication::processEvents();
        QCOMPARE(journal.events, (QStringList{"load:start"}));
        queue.answered(228);
        QCOMPARE(journal.events.last(), QStringLiteral("load:done"));
        // The next one starts from the event loop, not inside the answer's handler.
        QCOMPARE(journal.events.size(), 2);
        // Load's own end is synchronous, but backup needs one trip through the event loop to
        // start, which QTRY_COMPARE provides.
        QTRY_COMPARE(journal.events.size(), 3);
        QCOMPARE(journal.events.last(), QStringLiteral("backup:start"));
        queue.answered(224);
        QTRY_COMPARE(journal.events, (QStringList{"load:start", "load:done", "backup:start",
                                                  "backup:done", "apply:start", "apply:done"}));
        QVERIFY(queue.isIdle());
    }

    void answerTimeoutEndsTheTransactionAndAbandonsItsRequests() {
        DeviceQueue queue;
        // With a 30 ms limit, 225 is answered and 226 never is. Read therefore ends timed out, and
        // the abandoned handler receives only the ids still awaited, {226}.
        queue.setAnswerTimeout(30);
        QSet<quint8> abandoned;
        queue.setAbandonedHandler([&](const QSet<quint8>& ids) { abandoned = ids; });
        Journal journal;
        queue.enqueue(transaction("read", journal, [&] {
            queue.await(225);
            queue.await(226);
        }));
        queue.enqueue(transaction("next", journal, {}));
        queue.answered(225);
        QTRY_COMPARE(journal.events.size(), 4);
        QCOMPARE(journal.events,
                 (QStringList{"read:start", "read:timed out", "next:start", "next:done"}));
        QCOMPARE(abandoned, (QSet<quint8>{226}));
    }

    void heldTransactionEndsOnlyThroughItsOwnFinish() {
        DeviceQueue queue;
        queue.setAnswerTimeout(10);
        Journal journal;
        // The id returned by enqueue is the only key that finish accepts for this transaction.
        const DeviceQueue::OperationId backup = queue.enqueue(transaction("backup", journal, [&] {
            queue.hold();
            queue.await(224);
        }));
        queue.answered(224);
        QTest::qWait(40);  // past the answer time-out: a held transaction paces itself
        QCOMPARE(journal.events, (QStringList{"backup:start"}));
        queue.finish(backup + 1, DeviceQueue::Result::Failed);  // not its identity: no effect
        QCOMPARE(journal.events, (QStringList{"backup:start"}));
        queue.finish(backup, DeviceQueue::Result::Done);
        QCOMPARE(journal.events.last(), QStringLiteral("backup:done"));
    }

    // An unplug ends a held read; the read's own late finish must not end the next transaction.
    void aLateFinishOfAnEndedTransactionLeavesTheNextOneAlone() {
        DeviceQueue queue;
        Journal journal;
        const DeviceQueue::OperationId read =
            queue.enqueue(transaction("read", journal, [&] { queue.hold(); }));
        // Gone ends the held read at once. The queue is then idle, so load starts inside its own
        // enqueue on the next line.
        queue.failAll(DeviceQueue::Result::Gone, QStringLiteral("unplugged"));
        queue.enqueue(transaction("load", journal, [&] { queue.await(254); }));
        // Read is no longer the running transaction, so this TimedOut is ignored and load keeps
        // awaiting 254.
        queue.finish(read, DeviceQueue::Result::TimedOut);
        QCOMPARE(journal.events.last(), QStringLiteral("load:start"));
        QVERIFY(queue.isRunning());
        queue.answered(254);
        QCOMPARE(journal.events.last(), QStringLiteral("load:done"));
    }

    // Helpers live in the transaction's scope: told first when it ends, then deleted.
    void theScopeEndsBeforeTheCallerIsToldAndIsDeleted() {
        DeviceQueue queue;
        Journal journal;
        QPointer<QObject> helper;
        QStringList order;
        queue.enqueue(transaction("restore", journal, [&] {
            queue.hold();
            // Parenting the helper to the scope ties its lifetime to the transaction. Using the
            // helper as the connection's context stops the slot from running once the helper is
            // gone.
            helper = new QObject(queue.scope());
            connect(queue.scope(), &OperationScope::ended, helper,
                    [&](DeviceQueue::Result, const QString&) { order << "helper"; });
        }));
        queue.failAll(DeviceQueue::Result::Closing, QStringLiteral("closing"));
        // Recorded after failAll returns: the helper's slot ran from the scope's ended signal
        // before the finished callback. The scope is deleted only later, hence QTRY_VERIFY below.
        order << journal.events.last();
        QCOMPARE(order, (QStringList{"helper", "restore:the program is closing"}));
        QTRY_VERIFY(helper.isNull());
        QCOMPARE(queue.scope(), nullptr);
    }

    void aHeldTransactionWithoutProgressTimesOut() {
        DeviceQueue queue;
        // The watchdog limit is 30 ms, while the loop below signals progress every 15 ms for 60 ms
        // in total.
        queue.setHeldWatchdog(30);
        Journal journal;
        QString message;
        DeviceQueue::Transaction held = transaction("backup", journal, [&] { queue.hold(); });
        // Replaces the journal's callback so that the failure text can also be checked.
        held.finished = [&](DeviceQueue::Result result, const QString& text) {
            journal.events << QStringLiteral("backup:") + resultText(result);
            message = text;
        };
        const DeviceQueue::OperationId id = queue.enqueue(std::move(held));
        queue.enqueue(transaction("next", journal, {}));
        // Signs of life keep it going past the watchdog's time.
        for (int i = 0; i < 4; ++i) {
            // Each wait of 15 ms stays under the 30 ms watchdog, so the held backup survives past
            // 30 ms in total. After the loop no progress comes, and it times out.
            QTest::qWait(15);
            queue.progress(id);
        }
        QCOMPARE(journal.events, (QStringList{"backup:start"}));
        QTRY_COMPARE(journal.events,
                     (QStringList{"backup:start", "backup:timed out", "next:start", "next:done"}));
        QVERIFY(message.contains(QStringLiteral("backup made no progress")));
    }

    // A call whose deadline passes while it waits is answered Busy at its deadline, while the
    // transaction ahead of it still runs.
    void deadlinePassedWhileWaitingIsAnsweredAtTheDeadline() {
        DeviceQueue queue;
        Journal journal;
        const DeviceQueue::OperationId backup =
            queue.enqueue(transaction("backup", journal, [&] { queue.hold(); }));
        DeviceQueue::Transaction late = transaction("load", journal, {});
        // Backup holds and never finishes within 20 ms. Load is therefore answered busy at its
        // deadline without ever starting, while backup still runs.
        late.startBy = QDeadlineTimer(20);
        queue.enqueue(std::move(late));
        QTRY_COMPARE(journal.events, (QStringList{"backup:start", "load:busy"}));
        QVERIFY(queue.isRunning());
        queue.finish(backup, DeviceQueue::Result::Done);
        QTRY_VERIFY(queue.isIdle());
        QCOMPARE(journal.events, (QStringList{"backup:start", "load:busy", "backup:done"}));
    }

    void aFullQueueRefusesMoreAtOnce() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction("backup", journal, [&] { queue.hold(); }));
        // The running backup does not count against kMaxWaiting; only queued transactions do.
        for (int i = 0; i < DeviceQueue::kMaxWaiting; ++i)
            QVERIFY(queue.enqueue(transaction(QStringLiteral("w%1").arg(i), journal, {})) != 0);
        // A refusal returns id 0 and reports busy synchronously through the finished callback.
        QCOMPARE(queue.enqueue(transaction("extra", journal, {})), DeviceQueue::OperationId{0});
        QCOMPARE(journal.events.last(), QStringLiteral("extra:busy"));
        QCOMPARE(queue.waitingCount(), DeviceQueue::kMaxWaiting);
        // mostWaiting keeps the highest waiting count reached.
        QCOMPARE(queue.mostWaiting(), DeviceQueue::kMaxWaiting);
    }

    void aCallerThatLeftHasItsWaitingCallsDropped() {
        DeviceQueue queue;
        Journal journal;
        const DeviceQueue::OperationId backup =
            queue.enqueue(transaction("backup", journal, [&] { queue.hold(); }));
        // ":1.7" owns two queued calls and ":1.8" owns one, interleaved.
        for (const char* owner : {":1.7", ":1.8", ":1.7"}) {
            DeviceQueue::Transaction call = transaction(QString::fromLatin1(owner), journal, {});
            call.owner = QString::fromLatin1(owner);
            queue.enqueue(std::move(call));
        }
        // Both of ":1.7"'s calls are answered busy right away, before backup ends, and ":1.8"
        // keeps its place behind backup.
        QCOMPARE(queue.dropOwner(QStringLiteral(":1.7")), 2);
        queue.finish(backup, DeviceQueue::Result::Done);
        QTRY_VERIFY(queue.isIdle());
        QCOMPARE(journal.events, (QStringList{"backup:start", ":1.7:busy", ":1.7:busy",
                                              "backup:done", ":1.8:start", ":1.8:done"}));
    }

    void failAllEndsTheRunningOneAndDropsTheWaitingOnes() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction("load", journal, [&] { queue.await(254); }));
        queue.enqueue(transaction("save", journal, {}));
        queue.enqueue(transaction("calibrate", journal, {}));
        // The running load and both waiting transactions are finished in queue order with the same
        // Gone text.
        queue.failAll(DeviceQueue::Result::Gone, QStringLiteral("unplugged"));
        QCoreApplication::processEvents();
        QCOMPARE(journal.events, (QStringList{"load:start", "load:the wheel base went away",
                                              "save:the wheel base went away",
                                              "calibrate:the wheel base went away"}));
        QVERIFY(queue.isIdle());
        // Nothing is carried out later by surprise.
        QTest::qWait(10);
        QCOMPARE(journal.events.size(), 4);
    }

    void requestsFromWithinAStartWaitForIt() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction("outer", journal, [&] {
            // Enqueued while outer is running, inner waits behind it and starts only after outer's
            // awaited 227 arrives.
            queue.enqueue(transaction("inner", journal, {}));
            queue.await(227);
        }));
        QCOMPARE(journal.events, (QStringList{"outer:start"}));
        queue.answered(227);
        QTRY_COMPARE(journal.events,
                     (QStringList{"outer:start", "outer:done", "inner:start", "inner:done"}));
    }

    void aThrowingStartFailsAndTheQueueGoesOn() {
        DeviceQueue queue;
        Journal journal;
        // An exception escaping start ends that transaction as failed instead of stalling the
        // queue.
        queue.enqueue(transaction("bad", journal, [] { throw std::runtime_error("broken"); }));
        queue.enqueue(transaction("good", journal, {}));
        QTRY_COMPARE(journal.events,
                     (QStringList{"bad:start", "bad:failed", "good:start", "good:done"}));
    }
};

// Only a QCoreApplication event loop is needed; no widgets are created.
QTEST_GUILESS_MAIN(TestDeviceQueue)
#include "tst_devicequeue.moc"
