// The desktop session manager's requests: the commit-data request, which also comes for a
// checkpoint in a running session, is only the end-of-session query; the quit that ends the
// session ends the program.

#include <QCoreApplication>
#include <QTest>

#include "PowerFixture.h"
#include "SessionManagerRequests.h"

namespace {
const QString kQuery = QStringLiteral(" Windows is requesting shutdown mode");
const QString kEnd = QStringLiteral(" Windows shutdown mode executed");

// Notes the quit events that reach the application past the filters installed after it.
class QuitSpy : public QObject {
public:
    int quits = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};
}  // namespace

class TstSessionManagerRequests : public QObject {
    Q_OBJECT
private slots:
    void commitDataIsOnlyTheQuery() {
        PowerFixture f;
        f.connectWheelBase();
        QObject mainWindow;
        karvo::SessionManagerRequests requests(f.events, mainWindow);
        requests.commitDataRequested();
        requests.commitDataRequested();  // a second checkpoint
        QCOMPARE(f.window.log, (QStringList{kQuery, kQuery}));
        QCOMPARE(f.window.terminateCalls, 0);
        QVERIFY(f.link.isUp());
    }

    void theSessionManagersQuitEndsTheProgram() {
        PowerFixture f;
        f.connectWheelBase();
        QObject mainWindow;
        QuitSpy spy;
        QCoreApplication::instance()->installEventFilter(&spy);  // sees what gets past
        karvo::SessionManagerRequests requests(f.events, mainWindow);
        requests.commitDataRequested();
        QEvent quit(QEvent::Quit);  // what the session manager's "die" delivers
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(f.window.log, (QStringList{kQuery, kEnd}));
        QCOMPARE(f.window.terminateCalls, 1);
        // Taken here: the application's own handling would close the window and run its close
        // handler, which the end of a session does not do.
        QCOMPARE(spy.quits, 0);
        QCoreApplication::instance()->removeEventFilter(&spy);
    }

    void theQuitAfterTheWindowClosedIsLeftAlone() {
        PowerFixture f;
        f.connectWheelBase();
        QObject mainWindow;
        QuitSpy spy;
        QCoreApplication::instance()->installEventFilter(&spy);
        karvo::SessionManagerRequests requests(f.events, mainWindow);
        QEvent close(QEvent::Close);  // the user closed the window; the toolkit then quits
        QCoreApplication::sendEvent(&mainWindow, &close);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(spy.quits, 1);
        QVERIFY(f.window.log.isEmpty());
        QCOMPARE(f.window.terminateCalls, 0);
        QCoreApplication::instance()->removeEventFilter(&spy);
    }

    void quitsAreLeftAloneOnceTheRequestsAreGone() {
        PowerFixture f;
        f.connectWheelBase();
        QObject mainWindow;
        QuitSpy spy;
        QCoreApplication::instance()->installEventFilter(&spy);
        { karvo::SessionManagerRequests requests(f.events, mainWindow); }
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(spy.quits, 1);
        QCOMPARE(f.window.terminateCalls, 0);
        QCoreApplication::instance()->removeEventFilter(&spy);
    }
};

QTEST_GUILESS_MAIN(TstSessionManagerRequests)
#include "tst_sessionmanagerrequests.moc"
