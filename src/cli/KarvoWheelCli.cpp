/*
 * Runs the karvo-wheel command line. runKarvoWheel takes the global options out of the arguments,
 * picks the language of the texts and looks the command name up in commandTable. It then hands
 * that command a CommandContext holding the remaining arguments, the options and the two streams.
 * A help request takes precedence over a bad global option, which is reported only if no help text
 * was printed. karvoWheelUsage builds the general help from the same table.
 */
#include "KarvoWheelCli.h"

#include <QCoreApplication>
#include <algorithm>

#include "CommandContext.h"
#include "CommandTable.h"
#include "ExitCode.h"
#include "Languages.h"
#include "Translations.h"

namespace karvo {

// The texts of the command line itself, in the user's language.
class KarvoWheelCliText {
    // Gives this class a static tr() that translates under the context karvo::KarvoWheelCli.
    Q_DECLARE_TR_FUNCTIONS(karvo::KarvoWheelCli)
};

namespace {

// The default wait for a device answer is 2 s; --timeout accepts values from 1 ms up to 3600000
// ms, which is one hour.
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
    // Holds the normalized code, or stays empty when --lang is absent or was refused.
    QString language;  // --lang, checked: empty for the user's UI languages
};

// Names are matched exactly, including case. The pointer points into the vector that commandTable
// returns, and null means the name is unknown.
const CommandEntry* findCommand(const QString& name) {
    const std::vector<CommandEntry>& table = commandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&name](const CommandEntry& entry) {
        return entry.name == name;
    });
    return found == table.end() ? nullptr : &*found;
}

void printCommandHelp(QTextStream& out, const CommandEntry& entry) {
    out << KarvoWheelCliText::tr("Usage: karvo-wheel [OPTIONS] %1").arg(entry.synopsis) << "\n\n"
        << commandText(entry.help) << '\n';
    out.flush();
}

// Takes the global options out of the arguments, wherever they stand before "--". False, with
// the message in *error, when one is wrong.
bool takeGlobalOptions(QStringList& arguments, GlobalOptions* options, QString* error) {
    // A lone '-' and any argument without a leading dash pass through unchanged. After '--' every
    // argument passes through, and '--' itself is kept for the command. On error the arguments are
    // left as they were, but options may already be partly filled, including help; runKarvoWheel
    // relies on that to still answer --help.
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
        // Only the part before the first '=' is compared, so '--timeout=500' and '--timeout 500'
        // both work.
        const QString name = equals < 0 ? argument : argument.left(equals);
        const bool valued = name == QLatin1String("--trace") ||
                            name == QLatin1String("--timeout") || name == QLatin1String("--lang");
        QString value;
        if (valued) {
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Consumes the next argument even if it starts with a dash: '--timeout -5' takes
                // '-5', which then fails the range check.
                value = arguments.at(++i);
            } else {
                *error = KarvoWheelCliText::tr("%1 needs a value").arg(name);
                return false;
            }
        } else if (equals >= 0 &&
                   (name == QLatin1String("--simulate") || name == QLatin1String("--direct") ||
                    name == QLatin1String("--json") || name == QLatin1String("--verbose"))) {
            *error = KarvoWheelCliText::tr("%1 takes no value").arg(name);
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
            // Catches '--trace=' and '--trace ""', which supply a value that is empty.
            if (value.isEmpty()) {
                *error = KarvoWheelCliText::tr("--trace needs a file name");
                return false;
            }
            options->tracePath = value;
        } else if (name == QLatin1String("--timeout")) {
            bool ok = false;
            const int timeout = value.toInt(&ok, 10);
            if (!ok || timeout < 1 || timeout > kMaxTimeoutMs) {
                *error = KarvoWheelCliText::tr(
                             "--timeout: '%1' is not a time-out in milliseconds (1 to %2)")
                             .arg(value)
                             .arg(kMaxTimeoutMs);
                return false;
            }
            options->timeoutMs = timeout;
        } else if (name == QLatin1String("--lang")) {
            // An empty result means the code is unknown. The field is then left empty, so the
            // user's own languages still apply.
            options->language = normalizedLanguageCode(value);
            if (options->language.isEmpty()) {
                *error = KarvoWheelCliText::tr("--lang: unknown language '%1' (use %2)")
                             .arg(value, acceptedLanguageCodes());
                return false;
            }
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options->help = true;
        } else if (argument == QLatin1String("--version")) {
            options->version = true;
        } else {
            // Unknown dashed arguments are kept, in order, so the command can parse its own
            // options.
            rest << argument;  // the command's own option
        }
    }
    // Checked after the loop, so '--trace FILE --simulate' is accepted in either order.
    if (!options->tracePath.isEmpty() && !options->simulate) {
        *error = KarvoWheelCliText::tr("--trace needs --simulate");
        return false;
    }
    arguments = rest;
    return true;
}

}  // namespace

// Each synopsis is padded to 36 characters so the summaries line up in one column.
QString karvoWheelUsage() {
    QString text;
    QTextStream usage(&text);
    usage << "Usage: karvo-wheel [--simulate [--trace FILE]] [--direct] [--json] [--timeout MS] "
             "[--lang CODE] COMMAND [ARGS]\n\n"
          << KarvoWheelCliText::tr("Configures the Karvo wheel base from the command line.")
          << "\n\n"
          << KarvoWheelCliText::tr("Commands:") << '\n';
    for (const CommandEntry& entry : commandTable())
        usage << "  " << entry.synopsis.leftJustified(36) << ' ' << commandText(entry.summary)
              << '\n';
    usage << '\n'
          << KarvoWheelCliText::tr(
                 "Options:\n"
                 "  --simulate          use the simulated wheel base (through a window "
                 "started with --simulate)\n"
                 "  --direct            send to the wheel base directly, never through the "
                 "window\n"
                 "  --trace FILE        with --simulate: append every report on the wire to "
                 "FILE (the\n"
                 "                      companion's own wire: implies --direct)\n"
                 "  --json              machine-readable output on stdout\n"
                 "  --timeout MS        the longest wait for an answer (default 2000)\n"
                 "  --verbose           every status and log line on stderr\n"
                 "  --lang CODE         the language of the texts: %1\n"
                 "  -h, --help          this text; with a command, the command's help\n"
                 "  --version           the program's version")
                 .arg(acceptedLanguageCodes())
          << "\n\n"
          << KarvoWheelCliText::tr(
                 "Exit codes: 0 done; 1 the device did not answer in time, refused, a write "
                 "failed,\nor a confirmation was declined; 2 usage error or invalid input "
                 "file;\n3 no wheel base found; 4 found but not accessible; 5 another "
                 "program holds the wheel base.\nSee karvo-wheel(1).")
          << '\n';
    usage.flush();
    return text;
}

int runKarvoWheel(const QStringList& arguments, QTextStream& out, QTextStream& err,
                  const CliEnvironment& environment) {
    QStringList rest = arguments;
    GlobalOptions options;
    QString error;
    // The parse result is kept rather than acted on at once, so that help can still be printed
    // first.
    const bool parsed = takeGlobalOptions(rest, &options, &error);
    // The texts' language for this call: --lang, else the user's UI languages. JSON output is
    // the same in every language.
    Translations::use(options.language);
    const auto usageError = [&err](const QString& message) {
        err << "karvo-wheel: " << message << Qt::endl;
        return ExitCode::Usage;
    };
    if (!parsed && !options.help)
        return usageError(error);
    // setVerbose is optional in the environment and is called only when it is set.
    if (environment.setVerbose)
        environment.setVerbose(options.verbose);
    if (rest.isEmpty()) {
        // --version is honoured only when no command follows; with a command it is ignored.
        if (options.version) {
            out << "karvo-wheel " << KARVO_VERSION << Qt::endl;
            return ExitCode::Done;
        }
        if (!options.help)
            return usageError(KarvoWheelCliText::tr("no command given; see karvo-wheel --help"));
        out << karvoWheelUsage();
        out.flush();
        return ExitCode::Done;
    }
    QString name = rest.takeFirst();
    // 'help CMD' behaves like 'CMD --help'; 'help' on its own prints the general usage.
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
        return usageError(
            KarvoWheelCliText::tr("unknown command '%1'; see karvo-wheel --help").arg(name));
    if (options.help) {
        if (!entry->help.isEmpty()) {
            printCommandHelp(out, *entry);
            return ExitCode::Done;
        }
        // A command with no help text in the table gets '--help' as its first argument instead.
        rest.prepend(QStringLiteral("--help"));  // the command answers it itself
    }
    if (!parsed)
        return usageError(error);

    // Each mode has its own settings: with --simulate the active profile is the simulated copy's.
    CliEnvironment modeEnvironment = environment;
    // With --simulate, the simulated settings path replaces the normal one, but only when such a
    // path is configured; the caller's environment is left unchanged.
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
    // The command's return value is the process's exit code, with the meanings listed in
    // karvoWheelUsage.
    return entry->run(context);
}

}  // namespace karvo
