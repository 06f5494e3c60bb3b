#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace karvo {

// One check of the setup and what it found.
struct SetupCheckItem {
    enum class State { Ok, Problem, Warning, Skipped };
    // What a problem keeps from working; the companion's exit code follows from it.
    enum class Blocks { Nothing, NoBase, NoAccess, InUse, Other };

    QString id;     // "usb", "hidraw", "access", "in-use", "logind", "session-bus", "tray",
                    // "notifications"
    QString title;  // "Wheel base on USB"
    State state = State::Skipped;
    QString finding;  // one line: what was found
    QString advice;   // what to do; empty when nothing is to be done
    QString command;  // the one command that does it, where there is one
    Blocks blocks = Blocks::Nothing;
    bool fixable = false;  // installing the device access rule solves it
    QVariantMap facts;     // what the check read, by name, where it says more than the finding

    // "ok", "problem", "warning", "skipped"
    static QString stateName(State state);
};

// The checks in their order, the wheel base's first, then the desktop's.
class SetupReport {
public:
    QList<SetupCheckItem> items;

    // The first problem that keeps the wheel base from being used; nullptr when none does.
    const SetupCheckItem* firstBlocking() const;
    const SetupCheckItem* item(const QString& id) const;
    // Whether installing the device access rule is the step that solves the first problem.
    bool canFix() const;
};

}  // namespace karvo
