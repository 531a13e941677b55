/*
 * Starts a program with `posix_spawnp`, waits for it and collects what it wrote. Output and errors
 * go to files in a temporary folder, which is removed on return; unlike pipes, they cannot fill up
 * and stall the child while the parent only waits.
 */
#include "support/Program.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace orbicard {

ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    const QTemporaryDir folder;
    const QByteArray outputFile = QFile::encodeName(folder.filePath("output"));
    const QByteArray errorFile = QFile::encodeName(folder.filePath("errors"));

    std::vector<QByteArray> words{QFile::encodeName(program)};
    words.reserve(1 + arguments.size());
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // These pointers lead into `words`, which must stay alive and unchanged until the spawn; the
    // null pointer ends the list.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto destroyActions = qScopeGuard([&] { posix_spawn_file_actions_destroy(&actions); });
    constexpr int toWrite = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.constData(), toWrite,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.constData(), toWrite, 0600);

    ProgramRun run;
    pid_t child = 0;
    // A failed start returns the untouched `run`, with exit code -1 and empty texts.
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    // A signal may interrupt the wait, which is then simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal keeps -1, but its output is still read below.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);

    for (auto [file, text] : {std::pair{&outputFile, &run.output}, {&errorFile, &run.errors}}) {
        QFile left(QFile::decodeName(*file));
        if (left.open(QIODevice::ReadOnly))
            *text = left.readAll();
    }
    return run;
}

} // namespace orbicard
