#pragma once

#include "tests/support/StandInScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <csignal>
#include <unistd.h>

// The program's player made to fail as the storms need it: a copy of the
// program in folder/bin (hard links where the file system allows: the
// program finds its companions beside itself, its resources in
// folder/resources) with a canticorama-video of the
// test's in front of the real one. The script passes every line on to the
// real player and its reports back, and adds faults of its own:
// - every sound fails a second after it starts, as on a machine without an
//   audio output ("sound" never reaches the real player);
// - with clipFaults, of the clips played, one in four ends early, one stops
//   with an error and one player ends at once, each a second and a half
//   after its "play", while the program may be in a wait or a box is up.
// The program's path, or "" when the copy could not be made.
inline QString ProgramBesideFaultyPlayer(const QString& folder, bool clipFaults) {
    const QString from = QCoreApplication::applicationDirPath();
    const QString bin = QDir(folder).filePath(QStringLiteral("bin"));
    if (!QDir().mkpath(bin))
        return {};
    for (const QString& name : {QStringLiteral("canticorama"), QStringLiteral("canticorama-pdf.so"),
                                QStringLiteral("canticorama-jetread")}) {
        const QString source = from + QLatin1Char('/') + name;
        const QString target = bin + QLatin1Char('/') + name;
        if (!QFileInfo::exists(source) || QFileInfo::exists(target))
            continue;
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) !=
                0 &&
            !QFile::copy(source, target))
            return {};
    }
    // The program's resources where a build's program looks for them.
    const QString resources = QDir(folder).filePath(QStringLiteral("resources"));
    if (!QFileInfo::exists(resources) &&
        !QFile::link(QDir::cleanPath(from + QStringLiteral("/../resources")), resources))
        return {};
    // Reports go out on descriptor 3, the program's end of the pipe; the
    // loop's own output is the real player's input. A fault comes from a
    // subshell of its own, so that the lines behind it are not held up.
    const QByteArray clips =
        clipFaults ? QByteArrayLiteral(
                         "    play) plays=$((plays + 1))\n"
                         "      case $((plays % 4)) in\n"
                         "        1) (sleep 1.5; echo stop; echo ended >&3) & ;;\n"
                         "        2) (sleep 1.5; echo stop; echo 'error The test player stopped "
                         "the clip.' >&3) & ;;\n"
                         "        3) (sleep 1.5; kill -KILL $$) & ;;\n"
                         "      esac\n"
                         "      printf '%s\\n' \"$line\" ;;\n")
                   : QByteArray();
    const QByteArray body = QByteArrayLiteral("exec 3>&1\nplays=0\n"
                                              "while IFS= read -r line; do\n"
                                              "  case \"$line\" in\n"
                                              "    sound\\ *) id=${line#sound }\n"
                                              "      echo \"sounding ${id%% *}\" >&3\n"
                                              "      (sleep 1; echo 'error No audio "
                                              "output device is available to play the file.' "
                                              ">&3) & ;;\n") +
                            clips +
                            QByteArrayLiteral("    *) printf '%s\\n' \"$line\" ;;\n"
                                              "  esac\n"
                                              "done | '") +
                            QFile::encodeName(from) + QByteArrayLiteral("/canticorama-video'\n");
    if (WriteStandIn(bin + QStringLiteral("/canticorama-video"), body).isEmpty())
        return {};
    return bin + QStringLiteral("/canticorama");
}

// A process as /proc tells of it.
struct ProcessEntry {
    qint64 pid = 0;
    QByteArray name;
    QByteArray state;
    qint64 parent = 0;
    qint64 group = 0;
};

// The processes of the machine, the ended ones not yet reaped left out.
inline QList<ProcessEntry> LiveProcesses() {
    QList<ProcessEntry> found;
    const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        ProcessEntry process{pid, line.mid(open + 1, close - open - 1), rest.value(0),
                             rest.value(1).toLongLong(), rest.value(2).toLongLong()};
        if (process.state != "Z")
            found << process;
    }
    return found;
}

// The players beside a program: the processes whose parent it is and whose
// name is the player's (a script in front of it included). Each leads a
// process group of its own.
inline QList<qint64> PlayersOf(qint64 program) {
    QList<qint64> found;
    for (const ProcessEntry& process : LiveProcesses())
        if (process.name.startsWith("canticorama-vid") && process.parent == program)
            found << process.pid;
    return found;
}

// The processes still running in any of the process groups.
inline QList<qint64> RunningInGroups(const QList<qint64>& groups) {
    QList<qint64> found;
    for (const ProcessEntry& process : LiveProcesses())
        if (groups.contains(process.group))
            found << process.pid;
    return found;
}

// Ends the groups whole, for a test's clean-up.
inline void KillGroups(const QList<qint64>& groups) {
    for (qint64 group : groups)
        ::kill(-pid_t(group), SIGKILL);
}
