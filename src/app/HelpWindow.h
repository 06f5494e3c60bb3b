#pragma once

#include <QWidget>

class QTextBrowser;

namespace karvo {

// The user guide in a window of its own: docs/USER-GUIDE.md, compiled into the program, shown
// as formatted text. Links to web pages open in the browser.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The guide's Markdown source as the program carries it.
    static QString guideMarkdown();

    QTextBrowser* guideText;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace karvo
