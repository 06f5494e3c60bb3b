#include <QSignalSpy>
#include <QTest>

#include "DeviceQueue.h"

using namespace karvo;

namespace {

// Records what the transactions did, in order.
struct Journal {
    QStringList events;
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
        QCoreApplication::processEvents();
        QCOMPARE(journal.events, (QStringList{"load:start"}));
        queue.answered(228);
        QCOMPARE(journal.events.last(), QStringLiteral("load:done"));
        // The next one starts from the event loop, not inside the answer's handler.
        QCOMPARE(journal.events.size(), 2);
        QTRY_COMPARE(journal.events.size(), 3);
        QCOMPARE(journal.events.last(), QStringLiteral("backup:start"));
        queue.answered(224);
        QTRY_COMPARE(journal.events, (QStringList{"load:start", "load:done", "backup:start",
                                                  "backup:done", "apply:start", "apply:done"}));
        QVERIFY(queue.isIdle());
    }

    void answerTimeoutEndsTheTransactionAndAbandonsItsRequests() {
        DeviceQueue queue;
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

    void heldTransactionEndsOnlyThroughFinish() {
        DeviceQueue queue;
        queue.setAnswerTimeout(10);
        Journal journal;
        queue.enqueue(transaction("backup", journal, [&] {
            queue.hold();
            queue.await(224);
        }));
        queue.answered(224);
        QTest::qWait(40);  // past the answer time-out: a held transaction paces itself
        QCOMPARE(journal.events, (QStringList{"backup:start"}));
        queue.finish(DeviceQueue::Result::Done);
        QCOMPARE(journal.events.last(), QStringLiteral("backup:done"));
    }

    void deadlinePassedWhileWaitingDropsTheWork() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction("backup", journal, [&] { queue.hold(); }));
        DeviceQueue::Transaction late = transaction("load", journal, {});
        late.startBy = QDeadlineTimer(20);
        queue.enqueue(std::move(late));
        QTest::qWait(40);
        queue.finish(DeviceQueue::Result::Done);
        QTRY_VERIFY(queue.isIdle());
        QCOMPARE(journal.events, (QStringList{"backup:start", "backup:done", "load:busy"}));
    }

    void failAllEndsTheRunningOneAndDropsTheWaitingOnes() {
        DeviceQueue queue;
        Journal journal;
        queue.enqueue(transaction("load", journal, [&] { queue.await(254); }));
        queue.enqueue(transaction("save", journal, {}));
        queue.enqueue(transaction("calibrate", journal, {}));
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
        queue.enqueue(transaction("bad", journal, [] { throw std::runtime_error("broken"); }));
        queue.enqueue(transaction("good", journal, {}));
        QTRY_COMPARE(journal.events,
                     (QStringList{"bad:start", "bad:failed", "good:start", "good:done"}));
    }
};

QTEST_GUILESS_MAIN(TestDeviceQueue)
#include "tst_devicequeue.moc"
