#pragma once

// A /proc tree in a temporary folder: one folder per process with the files the scanner reads
// (stat, status, cmdline, environ, and the exe link).

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace karvo::test {

class FakeProcTree {
public:
    struct Process {
        qint64 pid = 0;
        quint64 startTime = 0;
        QByteArray cmdline;  // arguments separated by NUL
        QByteArray environ;  // NAME=value entries separated by NUL
        uint uid = ::getuid();
        QByteArray comm = "game";
        QByteArray exe;  // the exe link's target; empty: no link (a kernel thread, a zombie)
        // False for a non-dumpable process: its environment cannot be read, and neither can
        // its exe link. Both are folders here, so that reading them fails for root too.
        bool dumpable = true;
    };

    QString root() const { return dir_.path(); }

    void add(qint64 pid, quint64 startTime, const QByteArray& cmdline,
             const QByteArray& environ = {}, uint uid = ::getuid(),
             const QByteArray& comm = "game") {
        Process p;
        p.pid = pid;
        p.startTime = startTime;
        p.cmdline = cmdline;
        p.environ = environ;
        p.uid = uid;
        p.comm = comm;
        add(p);
    }

    // A process's folder is built aside and renamed into place, replacing any folder of the
    // same pid: as in /proc, a new process has a new folder, never the old one refilled.
    void add(const Process& p) {
        const QString folder = dir_.filePath(QString::number(p.pid));
        const QString building = folder + QStringLiteral(".new");
        QDir().mkpath(building);
        QStringList fields(50, QStringLiteral("0"));
        fields[0] = QStringLiteral("S");            // field 3
        fields[19] = QString::number(p.startTime);  // field 22
        write(building + "/stat", QByteArray::number(p.pid) + " (" + p.comm + ") " +
                                      fields.join(u' ').toLatin1() + "\n");
        const QByteArray uid = QByteArray::number(p.uid);
        write(building + "/status",
              "Name:\t" + p.comm + "\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t" + uid + "\t" +
                  uid + "\t" + uid + "\t" + uid + "\nGid:\t100\t100\t100\t100\n");
        write(building + "/cmdline", p.cmdline);
        if (p.dumpable) {
            write(building + "/environ", p.environ);
            if (!p.exe.isEmpty())
                QFile::link(QString::fromUtf8(p.exe), building + "/exe");
        } else {
            QDir().mkpath(building + "/environ");
            QDir().mkpath(building + "/exe");
        }
        QDir(folder).removeRecursively();
        QDir().rename(building, folder);
    }

    // Replaces the exe link of a running process, as an exec does (its folder stays).
    void setExe(qint64 pid, const QByteArray& exe) {
        const QString link = dir_.filePath(QString::number(pid) + "/exe");
        QFile::remove(link);
        QFile::link(QString::fromUtf8(exe), link);
    }

    void remove(qint64 pid) { QDir(dir_.filePath(QString::number(pid))).removeRecursively(); }

    // Removes one file of a process, as if it had ended between two reads.
    void removeFile(qint64 pid, const char* name) {
        QFile::remove(dir_.filePath(QString::number(pid) + u'/' + QLatin1String(name)));
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace karvo::test
