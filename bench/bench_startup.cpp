// Start to "Connected" with the simulated wheel base.
//
//   bench_startup [--runs N]
//       In this process: construct the main window on a new simulated base (streaming gently,
//       as `--simulate` does), show it, and time until status panel 4 reads "Connected" and
//       until the start-up profile load has been applied. The first run pays the one-time costs
//       of the process (fonts, styles); the median is over all runs.
//   bench_startup --process PATH [--runs N]
//       The whole program: start `PATH --simulate` in a new working directory and time until
//       "Device found and connected." appears in its application.log; then end it with SIGTERM.
//       PATH may be the installed launcher, which moves to $XDG_STATE_HOME/karvo-wheel-config.
//       Also notes the processor time the program had used by then (all its threads).
//   bench_startup --process PATH --compare OTHER [--runs N]
//       The same for two programs in turn (PATH, OTHER, PATH, ...), so that both meet the same
//       minutes of a busy machine; a summary for each.
//
// Prints one line per run and a summary (first, median, min, max in ms).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchPrompts.h"
#include "HidController.h"
#include "Profiles.h"
#include "SimulatedHidBackend.h"
#include "TMainForm.h"
#include "WheelBaseFirmware.h"

using namespace karvo;

namespace {

constexpr int kGiveUpMs = 20000;

// The window, with the moment its link text first turned "Connected" noted.
class TimedMainForm : public TMainForm {
public:
    TimedMainForm(Options options, const QElapsedTimer& clock)
        : TMainForm(std::move(options)), clock_(clock) {}

    void setLinkText(const QString& text) override {
        TMainForm::setLinkText(text);
        if (connectedNs_ < 0 && text == QLatin1String("Connected"))
            connectedNs_ = clock_.nsecsElapsed();
    }
    qint64 connectedNs() const { return connectedNs_; }

private:
    const QElapsedTimer& clock_;
    qint64 connectedNs_ = -1;
};

// Runs the event loop until done() holds or the time is up; polls every millisecond.
bool spinUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || waited.elapsed() > kGiveUpMs)
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

// The theme pictures are read from the working directory, as when the program is started in its
// own folder; without them the start would wait on a message box.
void linkThemes(const QTemporaryDir& dir) {
    QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/themes"), dir.filePath(QStringLiteral("themes")));
}

struct Run {
    double connectedMs = 0;
    double settledMs = 0;
    double cpuMs = 0;  // --process: the program's processor time until connected
};

// The processor time all threads of a running process have used, in milliseconds (the
// scheduler's own figure in nanoseconds, finer than the ticks of /proc/PID/stat).
double processCpuMs(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            ns += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

bool runInProcess(Run* run) {
    QTemporaryDir dir;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    linkThemes(dir);

    QElapsedTimer clock;
    clock.start();
    auto backend = std::make_unique<SimulatedHidBackend>();
    backend->setNotifications(false);
    auto firmware = std::make_shared<WheelBaseFirmware>();
    firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
    backend->plugWheelBase(firmware);
    backend->setNotifications(true);
    TMainForm::Options options;
    options.backend = std::move(backend);
    options.settingsPath = dir.filePath(QStringLiteral("KarvoWheelConfig.ini"));
    BenchPrompts prompts;
    options.prompts = &prompts;
    bool ok = false;
    {
        TimedMainForm window(std::move(options), clock);
        window.resize(
            MainWindowUi::kDesignClientWidth,
            MainWindowUi::kDesignClientHeight + window.menuBar()->sizeHint().height() + 19);
        window.show();
        ok = spinUntil([&] { return window.connectedNs() >= 0; });
        run->connectedMs = window.connectedNs() / 1e6;
        ok = ok && spinUntil([&] {
                 return window.profiles->ProfileLoading.value(QStringLiteral("Loading")) ==
                            QLatin1String("0") &&
                        window.channel->RequestQ.value(QStringLiteral("224")) == QLatin1String("0");
             });
        run->settledMs = clock.nsecsElapsed() / 1e6;
    }
    QDir::setCurrent(oldCwd);
    return ok;
}

bool runProcess(const QString& program, Run* run) {
    QTemporaryDir dir;
    linkThemes(dir);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The simulated base keeps its flash under the data directory: a fresh one per run.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    // An installed copy keeps its settings and, through its launcher, its working folder (with
    // application.log) in the user's folders: fresh ones per run too.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    // A runtime folder of its own and no session bus: a copy running in the developer's
    // session is neither raised nor measured.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    QDir(dir.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-session-bus")));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());

    const QStringList logPaths = {
        dir.filePath(QStringLiteral("application.log")),
        dir.filePath(QStringLiteral("state/karvo-wheel-config/application.log"))};
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--simulate")});
    if (!process.waitForStarted(kGiveUpMs)) {
        std::fprintf(stderr, "bench_startup: cannot start %s\n", qPrintable(program));
        return false;
    }
    bool found = false;
    while (!found && clock.elapsed() < kGiveUpMs && process.state() == QProcess::Running) {
        for (const QString& logPath : logPaths) {
            QFile log(logPath);
            if (log.open(QIODevice::ReadOnly) &&
                log.readAll().contains("Device found and connected."))
                found = true;
        }
        if (!found)
            QThread::usleep(500);
    }
    run->connectedMs = clock.nsecsElapsed() / 1e6;
    run->cpuMs = processCpuMs(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return found;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void summary(const char* what, const std::vector<double>& values) {
    std::printf("%s first=%.1f median=%.1f min=%.1f max=%.1f ms (%zu runs)\n", what, values.front(),
                median(values), *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()), values.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("number of runs"),
                                  QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption process(QStringLiteral("process"),
                                     QStringLiteral("time the whole program at <path>"),
                                     QStringLiteral("path"));
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QStringLiteral("with --process: alternate with <other>"),
                                     QStringLiteral("other"));
    parser.addOptions({runs, process, compare});
    parser.process(app);
    bool ok = false;
    const int count = parser.value(runs).toInt(&ok);
    if (!ok || count < 1) {
        std::fprintf(stderr, "bench_startup: --runs needs a positive number\n");
        return 2;
    }

    if (parser.isSet(compare)) {
        if (!parser.isSet(process)) {
            std::fprintf(stderr, "bench_startup: --compare needs --process\n");
            return 2;
        }
        const QString programs[] = {parser.value(process), parser.value(compare)};
        std::vector<double> wall[2];
        std::vector<double> cpu[2];
        for (int i = 0; i < count; ++i) {
            for (int which = 0; which < 2; ++which) {
                Run run;
                if (!runProcess(programs[which], &run)) {
                    std::fprintf(stderr, "bench_startup: %s did not connect\n",
                                 qPrintable(programs[which]));
                    return 1;
                }
                wall[which].push_back(run.connectedMs);
                cpu[which].push_back(run.cpuMs);
                std::printf("run %d %s: %.1f ms, processor %.1f ms\n", i + 1,
                            which == 0 ? "process" : "compare", run.connectedMs, run.cpuMs);
            }
        }
        for (int which = 0; which < 2; ++which) {
            std::printf("%s %s\n",
                        which == 0 ? "process:" : "compare:", qPrintable(programs[which]));
            summary("  start to \"Device found and connected.\", wall:", wall[which]);
            summary("  start to \"Device found and connected.\", processor:", cpu[which]);
        }
        return 0;
    }

    std::vector<double> connected;
    std::vector<double> settled;
    std::vector<double> cpu;
    for (int i = 0; i < count; ++i) {
        Run run;
        const bool done =
            parser.isSet(process) ? runProcess(parser.value(process), &run) : runInProcess(&run);
        if (!done) {
            std::fprintf(stderr, "bench_startup: run %d did not connect\n", i + 1);
            return 1;
        }
        connected.push_back(run.connectedMs);
        if (parser.isSet(process)) {
            cpu.push_back(run.cpuMs);
            std::printf(
                "run %d: \"Device found and connected.\" in application.log after %.1f ms "
                "(processor %.1f ms)\n",
                i + 1, run.connectedMs, run.cpuMs);
        } else {
            settled.push_back(run.settledMs);
            std::printf("run %d: Connected after %.1f ms, profile applied after %.1f ms\n", i + 1,
                        run.connectedMs, run.settledMs);
        }
    }
    if (parser.isSet(process)) {
        summary("process start to \"Device found and connected.\":", connected);
        summary("processor time until then:", cpu);
    } else {
        summary("construct+show to \"Connected\":", connected);
        summary("construct+show to profile applied:", settled);
    }
    return 0;
}
