#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace karvo {

// The window program's command line, read before any window system is touched, so that
// `--help`, `--version` and a mistyped option are answered on a machine without a display.
// The toolkit's own options (-session from the X11 session manager, -platform, -style, ...)
// are recognised and left for the application object, which takes them out of argv itself.
//
// Its texts (the usage, the errors) are in the language of the installed translations: parse
// again after installing them to have the errors in that language.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(karvo::CommandLine)

public:
    enum class Action {
        Run,          // start the window
        ShowHelp,     // print the usage on stdout, exit 0
        ShowVersion,  // print the version on stdout, exit 0
        Refuse,       // print `error` and a hint on stderr, exit 2
    };

    Action action = Action::Run;
    QString error;  // what is wrong, for Refuse

    bool simulate = false;
    bool hidden = false;
    QString tracePath;
    QString streamRate = QStringLiteral("gentle");
    // --lang <code>: the language of the texts for this run, over the one chosen in
    // Preferences; empty when not given. Read also when the command line is refused for
    // another reason, so that the refusal is in that language.
    QString language;
    // --screenshots <dir>, a developer's option left out of the usage: pictures of the window
    // for the documents. It implies --simulate.
    QString screenshotsDir;
    bool screenshots = false;

    // The arguments after the program's name, as the process received them.
    static QStringList arguments(int argc, char* argv[]);
    static CommandLine parse(const QStringList& arguments);
    static CommandLine parse(int argc, char* argv[]);

    // The usage text, naming the program as a user starts it; each option's description is
    // wrapped to the terminal's customary width, whatever the language's length.
    static QString usage();
    static QString versionText();

    // Prints what the action asks for and gives the exit code, or nothing when the window
    // is to be started.
    std::optional<int> answerWithoutWindow() const;
};

}  // namespace karvo
