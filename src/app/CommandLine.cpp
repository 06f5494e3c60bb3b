#include "CommandLine.h"

#include <cstdio>

#include "Languages.h"
#include "SimulatedWheelBase.h"

namespace karvo {

namespace {

constexpr int kUsageExitCode = 2;

// The toolkit's options, which QGuiApplication, QApplication and the X11 platform take out of
// argv themselves. Each may be written with one dash or two, a value either as the next
// argument or after "=".
const QStringList& toolkitOptionsWithValue() {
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

const QStringList& toolkitFlags() {
    static const QStringList names = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
        QStringLiteral("nograb"),  QStringLiteral("dograb"),      QStringLiteral("sync"),
    };
    return names;
}

// The option's name without its dashes and without an "=value" part.
QString bareName(const QString& argument, QString* inlineValue, bool* hasInlineValue) {
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    *hasInlineValue = equals >= 0;
    if (equals >= 0) {
        *inlineValue = name.mid(equals + 1);
        name.truncate(equals);
    }
    return name;
}

CommandLine refused(const QString& error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = error;
    return line;
}

}  // namespace

CommandLine CommandLine::parse(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return parse(arguments);
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    bool helpWanted = false;
    bool versionWanted = false;
    bool traceGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (!argument.startsWith(u'-') || argument == QLatin1String("-"))
            return refused(QStringLiteral("unexpected argument \"%1\"").arg(argument));
        QString inlineValue;
        bool hasInlineValue = false;
        const QString name = bareName(argument, &inlineValue, &hasInlineValue);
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
            return refused(QStringLiteral("option \"%1\" needs a value").arg(argument));
        };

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
            if (!takeValue(&line.tracePath) || line.tracePath.isEmpty())
                return missingValue();
            traceGiven = true;
        } else if (ours && name == QLatin1String("stream")) {
            if (!takeValue(&line.streamRate))
                return missingValue();
            if (!parseStreamRate(line.streamRate))
                return refused(QStringLiteral("unknown statistics rate \"%1\" (use off, gentle, "
                                              "1khz or max)")
                                   .arg(line.streamRate));
        } else if (ours && name == QLatin1String("lang")) {
            QString code;
            if (!takeValue(&code) || code.isEmpty())
                return missingValue();
            line.language = normalizedLanguageCode(code);
            if (line.language.isEmpty())
                return refused(QStringLiteral("unknown language \"%1\" (use %2)")
                                   .arg(code, acceptedLanguageCodes()));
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
            return refused(QStringLiteral("unknown option \"%1\"").arg(argument));
        }
    }
    // Help and version win over everything else, whatever the order.
    if (helpWanted)
        line.action = Action::ShowHelp;
    else if (versionWanted)
        line.action = Action::ShowVersion;
    else if (traceGiven && !line.simulate)
        return refused(QStringLiteral("--trace needs --simulate"));
    return line;
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: karvo-wheel-config [options]\n"
        "Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and\n"
        "profiles, and shows what it streams.\n"
        "\n"
        "Options:\n"
        "  --simulate           Use the built-in simulated wheel base.\n"
        "  --trace <file>       With --simulate: append every report on the wire to <file>.\n"
        "  --stream <rate>      With --simulate: statistics rate off, gentle (default), 1khz\n"
        "                       or max.\n"
        "  --hidden             Start in the system tray (minimized where there is none).\n"
        "  --lang <code>        Show the texts in this language: en, de, fr, es, it, pl or\n"
        "                       pt_BR (default: the one chosen in Preferences).\n"
        "  -h, --help           Show this help and exit.\n"
        "  -v, --version        Show the version and exit.\n"
        "\n"
        "The toolkit's own options (-platform, -style, -session, ...) are accepted too.\n"
        "The command-line companion is karvo-wheel; see man karvo-wheel-config.\n");
}

QString CommandLine::versionText() {
    return QStringLiteral("karvo-wheel-config " KARVO_VERSION "\n");
}

std::optional<int> CommandLine::answerWithoutWindow() const {
    switch (action) {
        case Action::Run:
            return std::nullopt;
        case Action::ShowHelp:
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            return 0;
        case Action::ShowVersion:
            std::fputs(versionText().toLocal8Bit().constData(), stdout);
            return 0;
        case Action::Refuse:
            std::fprintf(stderr,
                         "karvo-wheel-config: %s\nTry \"karvo-wheel-config --help\" for the "
                         "options.\n",
                         error.toLocal8Bit().constData());
            return kUsageExitCode;
    }
    return kUsageExitCode;
}

}  // namespace karvo
