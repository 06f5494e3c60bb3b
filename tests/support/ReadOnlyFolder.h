#pragma once

// Runs a check against a folder its process may not write into, also as root (CI runs as root,
// and root writes into folders whatever their mode): there the check runs in a child process
// that has become the unprivileged user nobody, for whom a folder of root's is read-only; any
// other user runs it in the test's process after taking the folder's write permission away.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>

namespace karvo::test {

// True when `check` returned true. The folder's parents must be open to others (as /tmp is).
inline bool checkInReadOnlyFolder(const QString& folder, const std::function<bool()>& check) {
    constexpr auto kOwnerAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (::getuid() != 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool passed = check();
        QFile::setPermissions(folder, kOwnerAll);
        return passed;
    }
    // Others may enter and read the folder, not write into it.
    QFile::setPermissions(folder, kOwnerAll | QFile::ReadOther | QFile::ExeOther);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(3);
        // _exit: the child must not run the test's destructors (they would remove its folders).
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    QFile::setPermissions(folder, kOwnerAll);
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace karvo::test
