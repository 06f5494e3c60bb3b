#include "SessionManagerRequests.h"

#include <QCoreApplication>
#include <QEvent>

#include "PowerEvents.h"

namespace karvo {

SessionManagerRequests::SessionManagerRequests(PowerEvents& events, QObject& mainWindow,
                                               QObject* parent)
    : QObject(parent), events_(events), mainWindow_(mainWindow) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

SessionManagerRequests::~SessionManagerRequests() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void SessionManagerRequests::commitDataRequested() {
    events_.WMQUERYENDSESSION();
}

bool SessionManagerRequests::eventFilter(QObject* watched, QEvent* event) {
    // The window accepts every close; once closed, the quit that the toolkit posts is its own.
    if (watched == &mainWindow_ && event->type() == QEvent::Close)
        mainWindowClosed_ = true;
    // The program ends its own loop with exit(), never with a quit event: any other quit event
    // comes from the session manager ending the session. Passed on, it would close the window
    // first and so run the close handler.
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() ||
        mainWindowClosed_)
        return QObject::eventFilter(watched, event);
    events_.WMENDSESSION();
    return true;
}

}  // namespace karvo
