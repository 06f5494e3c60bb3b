/*
 * Answers questions about a finished report by walking its items in file order: the name of a
 * state for output, the first blocking problem, an item by its id, and whether installing the
 * access rule solves that first problem.
 */
#include "SetupReport.h"

namespace karvo {

QString SetupCheckItem::stateName(State state) {
    switch (state) {
        case State::Ok:
            return QStringLiteral("ok");
        case State::Problem:
            return QStringLiteral("problem");
        case State::Warning:
            return QStringLiteral("warning");
        case State::Skipped:
            break;
    }
    return QStringLiteral("skipped");
}

// A problem that blocks Nothing is passed over, so the search goes on to the next item.
const SetupCheckItem* SetupReport::firstBlocking() const {
    for (const SetupCheckItem& check : items)
        if (check.state == SetupCheckItem::State::Problem &&
            check.blocks != SetupCheckItem::Blocks::Nothing)
            return &check;
    return nullptr;
}

const SetupCheckItem* SetupReport::item(const QString& id) const {
    for (const SetupCheckItem& check : items)
        if (check.id == id)
            return &check;
    return nullptr;
}

bool SetupReport::canFix() const {
    const SetupCheckItem* first = firstBlocking();
    return first && first->fixable;
}

}  // namespace karvo
