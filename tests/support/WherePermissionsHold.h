#pragma once

// Runs a part of a test where file modes hold, also as root (CI runs as root, and root reads and
// writes whatever the modes say): there the part runs in a child process that has become the
// unprivileged user nobody and owns the test's folder, so that it may set modes in the folder and
// is bound by them. Any other user runs the part in the test's process.
//
// The part checks with QVERIFY and QCOMPARE as usual. A failure in the child is printed there and
// makes the call return false, so the caller wraps it in QVERIFY.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTest>
#include <cstdio>
#include <functional>

namespace karvo::test {

// True when `part` ran without a failed check. As root, `folder` and everything in it become
// nobody's; the folders above it must let others in (as /tmp does).
inline bool runWherePermissionsHold(const QString& folder, const std::function<void()>& part) {
    if (::geteuid() != 0) {
        part();
        return !QTest::currentTestFailed();
    }
    constexpr uid_t kNobody = 65534;
    const auto giveToNobody = [](const QString& path) {
        return ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    };
    bool given = giveToNobody(folder);
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        given = giveToNobody(entries.next()) && given;
    if (!given) {
        std::fprintf(stderr, "could not give %s to nobody\n", qPrintable(folder));
        return false;
    }

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(3);
        if (::access(QFile::encodeName(folder).constData(), X_OK) != 0) {
            std::fprintf(stderr, "nobody may not enter %s\n", qPrintable(folder));
            ::_exit(4);
        }
        part();
        std::fflush(nullptr);
        // _exit: the child must not run the test's destructors (they would remove its folders).
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace karvo::test
