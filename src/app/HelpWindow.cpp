/*
 * Shows the compiled-in user guide as formatted Markdown in a top-level window. The window has a
 * Close button and an Escape shortcut, both of which close it, and closing also deletes it. On a
 * language change, changeEvent sets the title, accessible name and guide text again from
 * guideMarkdown. guideMarkdown asks TranslatedGuide for the guide under ":/guide" in the current
 * language and falls back to a short notice.
 */
#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "MainWindowUi.h"
#include "TranslatedGuide.h"
#include "Translations.h"

namespace karvo {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    // Closing destroys the window, so no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 Help").arg(kApplicationTitle));

    guideText = new QTextBrowser(this);
    guideText->setObjectName(QStringLiteral("guideText"));
    guideText->setAccessibleName(tr("User guide"));
    guideText->setOpenExternalLinks(true);
    guideText->document()->setDocumentMargin(14);
    guideText->setMarkdown(guideMarkdown());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("helpButtons"));
    // The Close button has the reject role, so it emits rejected rather than accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // Escape closes it, as it closes the dialogs.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("helpEscape"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(guideText, 1);
    layout->addWidget(buttons);
    resize(780, 620);
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("%1 Help").arg(kApplicationTitle));
        guideText->setAccessibleName(tr("User guide"));
        guideText->setMarkdown(guideMarkdown());
    }
}

QString HelpWindow::guideMarkdown() {
    // The copy in the language the texts are shown in, unless the English guide changed since
    // it was translated.
    const QString guide =
        TranslatedGuide::markdown(QStringLiteral(":/guide"), Translations::current());
    // An empty result means no guide text was found.
    if (guide.isEmpty())
        return tr("# Help\n\nThe user guide is missing from this build.");
    return guide;
}

}  // namespace karvo
