#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace karvo {

// The texts of a page or dialog that follow the user's language. Each text is set by a function
// that translates it (tr() inside); bind() runs it at once and keeps it, retranslate() runs every
// kept one again, as the owner does on QEvent::LanguageChange. A function whose control is gone
// is skipped.
class Retranslator {
public:
    void bind(QObject* control, std::function<void()> setText) {
        setText();
        texts_.push_back({QPointer<QObject>(control), std::move(setText)});
    }

    void retranslate() const {
        for (const auto& [control, setText] : texts_) {
            if (control)
                setText();
        }
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> texts_;
};

}  // namespace karvo
