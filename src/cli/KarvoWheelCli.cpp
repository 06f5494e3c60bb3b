#include "KarvoWheelCli.h"

#include <algorithm>

#include "CommandContext.h"
#include "CommandTable.h"
#include "ExitCode.h"

namespace karvo {

namespace {

constexpr int kDefaultTimeoutMs = 2000;
constexpr int kMaxTimeoutMs = 3600000;

struct GlobalOptions {
    bool simulate = false;
    bool direct = false;
    QString tracePath;
    bool json = false;
    int timeoutMs = kDefaultTimeoutMs;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

const CommandEntry* findCommand(const QString& name) {
    const std::vector<CommandEntry>& table = commandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&name](const CommandEntry& entry) {
        return entry.name == name;
    });
    return found == table.end() ? nullptr : &*found;
}

void printCommandHelp(QTextStream& out, const CommandEntry& entry) {
    out << "Usage: karvo-wheel [OPTIONS] " << entry.synopsis << "\n\n" << entry.help << '\n';
    out.flush();
}

// Takes the global options out of the arguments, wherever they stand before "--". False, with
// the message in *error, when one is wrong.
bool takeGlobalOptions(QStringList& arguments, GlobalOptions* options, QString* error) {
    QStringList rest;
    bool literal = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        if (literal || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            rest << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            literal = true;
            rest << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const bool valued = name == QLatin1String("--trace") || name == QLatin1String("--timeout");
        QString value;
        if (valued) {
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments.at(++i);
            } else {
                *error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
        } else if (equals >= 0 &&
                   (name == QLatin1String("--simulate") || name == QLatin1String("--direct") ||
                    name == QLatin1String("--json") || name == QLatin1String("--verbose"))) {
            *error = QStringLiteral("%1 takes no value").arg(name);
            return false;
        }
        if (name == QLatin1String("--simulate")) {
            options->simulate = true;
        } else if (name == QLatin1String("--direct")) {
            options->direct = true;
        } else if (name == QLatin1String("--json")) {
            options->json = true;
        } else if (name == QLatin1String("--verbose")) {
            options->verbose = true;
        } else if (name == QLatin1String("--trace")) {
            if (value.isEmpty()) {
                *error = QStringLiteral("--trace needs a file name");
                return false;
            }
            options->tracePath = value;
        } else if (name == QLatin1String("--timeout")) {
            bool ok = false;
            const int timeout = value.toInt(&ok, 10);
            if (!ok || timeout < 1 || timeout > kMaxTimeoutMs) {
                *error = QStringLiteral(
                             "--timeout: '%1' is not a time-out in milliseconds "
                             "(1 to %2)")
                             .arg(value)
                             .arg(kMaxTimeoutMs);
                return false;
            }
            options->timeoutMs = timeout;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options->help = true;
        } else if (argument == QLatin1String("--version")) {
            options->version = true;
        } else {
            rest << argument;  // the command's own option
        }
    }
    if (!options->tracePath.isEmpty() && !options->simulate) {
        *error = QStringLiteral("--trace needs --simulate");
        return false;
    }
    arguments = rest;
    return true;
}

}  // namespace

QString karvoWheelUsage() {
    QString text;
    QTextStream usage(&text);
    usage << "Usage: karvo-wheel [--simulate [--trace FILE]] [--direct] [--json] [--timeout MS] "
             "COMMAND [ARGS]\n\n"
          << "Configures the Karvo wheel base from the command line.\n\nCommands:\n";
    for (const CommandEntry& entry : commandTable())
        usage << "  " << entry.synopsis.leftJustified(36) << ' ' << entry.summary << '\n';
    usage << "\nOptions:\n"
          << "  --simulate          use the simulated wheel base (through a window started with "
             "--simulate)\n"
          << "  --direct            send to the wheel base directly, never through the window\n"
          << "  --trace FILE        with --simulate: append every report on the wire to FILE (the\n"
          << "                      companion's own wire: implies --direct)\n"
          << "  --json              machine-readable output on stdout\n"
          << "  --timeout MS        the longest wait for an answer (default 2000)\n"
          << "  --verbose           every status and log line on stderr\n"
          << "  -h, --help          this text; with a command, the command's help\n"
          << "  --version           the program's version\n\n"
          << "Exit codes: 0 done; 1 the device did not answer in time, refused, a write "
             "failed,\n"
          << "or a confirmation was declined; 2 usage error or invalid input file;\n"
          << "3 no wheel base found; 4 found but not accessible; 5 another program holds the "
             "wheel base.\n"
          << "See karvo-wheel(1).\n";
    usage.flush();
    return text;
}

int runKarvoWheel(const QStringList& arguments, QTextStream& out, QTextStream& err,
                  const CliEnvironment& environment) {
    QStringList rest = arguments;
    GlobalOptions options;
    QString error;
    const bool parsed = takeGlobalOptions(rest, &options, &error);
    const auto usageError = [&err](const QString& message) {
        err << "karvo-wheel: " << message << Qt::endl;
        return ExitCode::Usage;
    };
    if (!parsed && !options.help)
        return usageError(error);
    if (environment.setVerbose)
        environment.setVerbose(options.verbose);
    if (rest.isEmpty()) {
        if (options.version) {
            out << "karvo-wheel " << KARVO_VERSION << Qt::endl;
            return ExitCode::Done;
        }
        if (!options.help)
            return usageError(QStringLiteral("no command given; see karvo-wheel --help"));
        out << karvoWheelUsage();
        out.flush();
        return ExitCode::Done;
    }
    QString name = rest.takeFirst();
    if (name == QLatin1String("help")) {
        if (rest.isEmpty()) {
            out << karvoWheelUsage();
            out.flush();
            return ExitCode::Done;
        }
        name = rest.takeFirst();
        options.help = true;
    }
    const CommandEntry* entry = findCommand(name);
    if (!entry)
        return usageError(QStringLiteral("unknown command '%1'; see karvo-wheel --help").arg(name));
    if (options.help) {
        if (!entry->help.isEmpty()) {
            printCommandHelp(out, *entry);
            return ExitCode::Done;
        }
        rest.prepend(QStringLiteral("--help"));  // the command answers it itself
    }
    if (!parsed)
        return usageError(error);

    // Each mode has its own settings: with --simulate the active profile is the simulated copy's.
    CliEnvironment modeEnvironment = environment;
    if (options.simulate && !environment.simulatedSettingsPath.isEmpty())
        modeEnvironment.settingsPath = environment.simulatedSettingsPath;
    CommandContext context{rest,
                           options.json,
                           options.timeoutMs,
                           options.simulate,
                           options.direct,
                           options.tracePath,
                           options.verbose,
                           out,
                           err,
                           modeEnvironment};
    return entry->run(context);
}

}  // namespace karvo
