#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orbicard {

/// What a program that ran to its end left behind.
struct ProgramRun {
    /// -1 when it could not be started or did not exit by itself.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs a program, found on the path unless the name has a slash, with no input, and waits for it.
///
/// Tests start programs this way rather than through QProcess, which on Linux runs the child in the
/// parent's memory until it executes the program. The thread sanitizer takes that for a fork, and
/// what it does in the child leaves the parent's calling thread blind to its own locks and atomics
/// from then on, so that every hand-over between that thread and another is reported as a race.
ProgramRun runProgram(const QString& program, const QStringList& arguments);

} // namespace orbicard
