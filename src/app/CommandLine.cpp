/*
 * Turns the window program's arguments into a CommandLine and answers help, version and refusals
 * without a window. parse reads the language arguments first, then walks every argument in order.
 * Each argument either fills a field, is skipped as a toolkit option, or ends the walk with a copy
 * of the line marked Refuse. Help and version are decided only after the walk. usage assembles the
 * option texts, wrapping each description at a fixed column, and answerWithoutWindow prints
 * according to the action and returns the exit code.
 */
#include "CommandLine.h"

#include <cstdio>

#include "Languages.h"
#include "SimulatedWheelBase.h"

namespace karvo {

namespace {

// The exit code of a refused command line, and of an action value outside the enumerators.
constexpr int kUsageExitCode = 2;

// The toolkit's options, which QGuiApplication, QApplication and the X11 platform take out of
// argv themselves. Each may be written with one dash or two, a value either as the next
// argument or after "=".
const QStringList& toolkitOptionsWithValue() {
    // Matched against bareName's result, so "-platform xcb", "--platform xcb" and "-platform=xcb"
    // are all accepted and their value is skipped.
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger"),
    };
    return names;
}

// Toolkit options that take no value; written with "=value" they are not matched here and end as
// an unknown option.
const QStringList& toolkitFlags() {
    static const QStringList names = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
        QStringLiteral("nograb"),  QStringLiteral("dograb"),      QStringLiteral("sync"),
    };
    return names;
}

// The option's name without its dashes and without an "=value" part.
QString bareName(const QString& argument, QString* inlineValue, bool* hasInlineValue) {
    // For example, "--stream=1khz" gives the name "stream", the inline value "1khz" and
    // hasInlineValue true, while "-style" gives "style" with no inline value.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    *hasInlineValue = equals >= 0;
    if (equals >= 0) {
        *inlineValue = name.mid(equals + 1);
        name.truncate(equals);
    }
    return name;
}

// Starts from the line parsed so far, so the language and simulate flag already read stay in the
// refusal.
CommandLine refused(const CommandLine& parsed, const QString& error) {
    CommandLine line = parsed;
    line.action = CommandLine::Action::Refuse;
    line.error = error;
    return line;
}

// What decides the language of the answers, looked for before anything else so that every
// answer, a refusal of another argument included, is in it: --lang (empty when not given or not
// a language we have) and --simulate (whose copy keeps its own choice of language).
void readLanguageArguments(const QStringList& arguments, CommandLine* line) {
    // A later --lang overrides an earlier one. "--screenshots" is matched as a prefix, so
    // "--screenshots=dir" sets simulate too.
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QLatin1String("--simulate") ||
            argument.startsWith(QLatin1String("--screenshots")))
            line->simulate = true;
        else if (argument.startsWith(QLatin1String("--lang=")))
            line->language = normalizedLanguageCode(argument.mid(7));
        else if (argument == QLatin1String("--lang") && index + 1 < arguments.size())
            line->language = normalizedLanguageCode(arguments[index + 1]);
    }
}

// names is printed as written; description is a source text that usage() translates at run time.
struct OptionHelp {
    const char* names;
    const char* description;
};

// The options the usage lists, each described once; the descriptions are translated.
constexpr OptionHelp kOptionHelp[] = {
    {"--simulate",
     QT_TRANSLATE_NOOP("karvo::CommandLine", "Use the built-in simulated wheel base.")},
    {"--trace <file>", QT_TRANSLATE_NOOP("karvo::CommandLine",
                                         "With --simulate: append every report on the wire to "
                                         "<file>.")},
    {"--stream <rate>", QT_TRANSLATE_NOOP("karvo::CommandLine",
                                          "With --simulate: statistics rate off, gentle "
                                          "(default), 1khz or max.")},
    {"--hidden", QT_TRANSLATE_NOOP("karvo::CommandLine",
                                   "Start in the system tray (minimized where there is none).")},
    {"--lang <code>", QT_TRANSLATE_NOOP("karvo::CommandLine",
                                        "Show the texts in this language: en, de, fr, es, it, pl "
                                        "or pt_BR (default: the one chosen in Preferences).")},
    {"-h, --help", QT_TRANSLATE_NOOP("karvo::CommandLine", "Show this help and exit.")},
    {"-v, --version", QT_TRANSLATE_NOOP("karvo::CommandLine", "Show the version and exit.")},
};

// The English usage is laid out for these columns; a translation's longer lines wrap the same.
constexpr qsizetype kDescriptionColumn = 23;
// A description word that would reach this width starts a new line.
constexpr qsizetype kUsageWidth = 84;

// `text` from `column` on, the lines after the first indented to `column`, wrapped at word
// boundaries before kUsageWidth, with a line break at its end.
QString wrapped(const QString& text, qsizetype column) {
    // Runs of spaces collapse, because empty words are skipped. A word longer than the remaining
    // room still goes alone on a fresh line, because a line never breaks before its first word.
    // Empty text gives just "\n". For example, with column 23, a 5-letter word after 80 used
    // columns needs 80+1+5=86 > 84, so it starts a new line indented by 23 spaces.
    const QString indent(column, u' ');
    QString lines;
    qsizetype used = column;
    bool lineStart = true;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lineStart && used + 1 + word.size() > kUsageWidth) {
            lines += u'\n' + indent;
            used = column;
            lineStart = true;
        }
        if (!lineStart) {
            lines += u' ';
            ++used;
        }
        lines += word;
        used += word.size();
        lineStart = false;
    }
    return lines + u'\n';
}

// One option of the usage: its names, then its description from the description column on.
QString optionLine(const QString& names, const QString& description) {
    QString text = QStringLiteral("  ") + names;
    if (text.size() >= kDescriptionColumn - 1)
        text += u'\n' + QString(kDescriptionColumn, u' ');
    else
        text = text.leftJustified(kDescriptionColumn);
    return text + wrapped(description, kDescriptionColumn);
}

}  // namespace

// argv[0], the program name, is skipped; the rest are decoded with the local 8-bit encoding.
QStringList CommandLine::arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

CommandLine CommandLine::parse(int argc, char* argv[]) {
    return parse(arguments(argc, argv));
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    // Read before the walk, so a refusal of an earlier argument is already in the requested
    // language.
    readLanguageArguments(arguments, &line);
    bool helpWanted = false;
    bool versionWanted = false;
    bool traceGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        // The program takes no positional arguments: a plain word or a lone "-" is refused.
        if (!argument.startsWith(u'-') || argument == QLatin1String("-"))
            return refused(line, tr("unexpected argument \"%1\"").arg(argument));
        QString inlineValue;
        bool hasInlineValue = false;
        const QString name = bareName(argument, &inlineValue, &hasInlineValue);
        // Only double-dash spellings count as the program's own options. "-hidden" falls through
        // to the toolkit checks and is then refused. The short forms -h, -? and -v are the
        // exceptions and are matched exactly.
        const bool ours = argument.startsWith(QLatin1String("--"));
        // The value of an option: after "=" or the next argument.
        const auto takeValue = [&](QString* value) {
            if (hasInlineValue) {
                *value = inlineValue;
                return true;
            }
            if (index + 1 >= arguments.size())
                return false;
            *value = arguments[++index];
            return true;
        };
        const auto missingValue = [&] {
            return refused(line, tr("option \"%1\" needs a value").arg(argument));
        };

        // "--help=x" fails this test and, not being a toolkit name, ends as an unknown option.
        if (argument == QLatin1String("-h") || argument == QLatin1String("-?") ||
            (ours && name == QLatin1String("help") && !hasInlineValue)) {
            helpWanted = true;
        } else if (argument == QLatin1String("-v") ||
                   (ours && name == QLatin1String("version") && !hasInlineValue)) {
            versionWanted = true;
        } else if (ours && name == QLatin1String("simulate") && !hasInlineValue) {
            line.simulate = true;
        } else if (ours && name == QLatin1String("hidden") && !hasInlineValue) {
            line.hidden = true;
        } else if (ours && name == QLatin1String("trace")) {
            // "--trace=" with an empty value is treated as a missing value.
            if (!takeValue(&line.tracePath) || line.tracePath.isEmpty())
                return missingValue();
            traceGiven = true;
        } else if (ours && name == QLatin1String("stream")) {
            if (!takeValue(&line.streamRate))
                return missingValue();
            // The rate is stored before it is checked, so the refusal can quote it.
            if (!parseStreamRate(line.streamRate))
                return refused(line,
                               tr("unknown statistics rate \"%1\" (use off, gentle, 1khz or max)")
                                   .arg(line.streamRate));
        } else if (ours && name == QLatin1String("lang")) {
            QString code;
            if (!takeValue(&code) || code.isEmpty())
                return missingValue();
            // An empty result means the code is not one of the accepted languages.
            line.language = normalizedLanguageCode(code);
            if (line.language.isEmpty())
                return refused(
                    line,
                    tr("unknown language \"%1\" (use %2)").arg(code, acceptedLanguageCodes()));
        } else if (ours && name == QLatin1String("screenshots")) {
            if (!takeValue(&line.screenshotsDir) || line.screenshotsDir.isEmpty())
                return missingValue();
            // The tour runs a backup and loads profiles: only ever on the simulated base.
            line.screenshots = true;
            line.simulate = true;
        } else if (toolkitOptionsWithValue().contains(name)) {
            QString ignored;
            if (!takeValue(&ignored))
                return missingValue();
        } else if (toolkitFlags().contains(name) && !hasInlineValue) {
            // taken by the toolkit
        } else {
            return refused(line, tr("unknown option \"%1\"").arg(argument));
        }
    }
    // Help and version win over everything else, whatever the order.
    if (helpWanted)
        line.action = Action::ShowHelp;
    else if (versionWanted)
        line.action = Action::ShowVersion;
    else if (traceGiven && !line.simulate)
        return refused(line, tr("--trace needs --simulate"));
    return line;
}

QString CommandLine::usage() {
    // The program description starts at column 0, so its wrapped lines are not indented.
    QString text = tr("Usage: karvo-wheel-config [options]") + u'\n' +
                   wrapped(tr("Karvo Wheel Configuration: finds the Karvo wheel base, edits its "
                              "configuration and profiles, and shows what it streams."),
                           0) +
                   u'\n' + tr("Options:") + u'\n';
    // The translation context matches the one given to QT_TRANSLATE_NOOP, so the marked
    // descriptions are found in the catalogue.
    for (const OptionHelp& option : kOptionHelp)
        text += optionLine(QString::fromLatin1(option.names),
                           QCoreApplication::translate("karvo::CommandLine", option.description));
    return text + u'\n' +
           wrapped(tr("The toolkit's own options (-platform, -style, -session, ...) are accepted "
                      "too."),
                   0) +
           wrapped(tr("The command-line companion is karvo-wheel; see man karvo-wheel-config."), 0);
}

QString CommandLine::versionText() {
    // KARVO_VERSION must expand to a string literal for this concatenation to compile.
    return QStringLiteral("karvo-wheel-config " KARVO_VERSION "\n");
}

std::optional<int> CommandLine::answerWithoutWindow() const {
    switch (action) {
        case Action::Run:
            return std::nullopt;
        case Action::ShowHelp:
            // Encoded in the local 8-bit encoding, matching how the arguments were decoded.
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            return 0;
        case Action::ShowVersion:
            std::fputs(versionText().toLocal8Bit().constData(), stdout);
            return 0;
        case Action::Refuse:
            std::fprintf(
                stderr, "karvo-wheel-config: %s\n%s\n", error.toLocal8Bit().constData(),
                tr("Try \"karvo-wheel-config --help\" for the options.").toLocal8Bit().constData());
            return kUsageExitCode;
    }
    return kUsageExitCode;
}

}  // namespace karvo
