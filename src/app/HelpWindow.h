#pragma once

#include <QWidget>

class QTextBrowser;

namespace karvo {

// The user guide in a window of its own: docs/USER-GUIDE.md or its copy in the user's language,
// compiled into the program, shown as formatted text. Links to web pages open in the browser.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The guide's Markdown source as the program carries it, in the language now in effect.
    static QString guideMarkdown();

    QTextBrowser* guideText;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace karvo
