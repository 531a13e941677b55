/*
 * Runs the demo service as a terminal program until SIGINT or SIGTERM arrives. `main` blocks the
 * two signals, sets up the Qt application and calls `serveUntil`, which parses the options, starts
 * the service and then sleeps in `sigwait`. A `DemoError` from any of these steps in `serveUntil`
 * ends up in `main` as a message on stderr and a failing exit code.
 */
#include "demo/service/DemoService.h"
#include "demo/service/StateFile.h"
#include "platform/core/TerminalText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

using namespace orbicard::demo;

namespace {

/// Flushed at once, because the terminal is often a pipe that somebody is waiting on.
void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(orbicard::terminalText(line)));
    std::fflush(stdout);
}

// `toUShort` does the range check: "0" and "65535" pass, while "-1", "70000" and "abc" leave
// `valid` false.
int parsePort(const QString& text)
{
    bool valid = false;
    const int port = text.toUShort(&valid);
    if (!valid)
        throw DemoError(QString("\"%1\" is not a port number").arg(text));
    return port;
}

void serveUntil(const sigset_t& stopSignals)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Serves Orbicard's backend, pictures, downloads and card recognition on this machine.");
    parser.addHelpOption();
    parser.addOptions({
        {"content", "The folder that holds catalog.json.", "DIR",
         QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../demo-content")},
        {"state", "The folder that keeps keys and members between runs.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"port", "The port to listen on; 0 for the last one used, or else a free one.", "N", "0"},
        {"write-config", "Write the app's settings to this file once listening.", "FILE"},
    });
    // Handles the help option and unknown options by itself, ending the process without returning
    // here.
    parser.process(*QCoreApplication::instance());
    if (!parser.positionalArguments().isEmpty())
        throw DemoError("unexpected argument " + parser.positionalArguments().front());

    const DemoService service({.contentFolder = parser.value("content"),
                               .stateFolder = parser.value("state"),
                               .port = parsePort(parser.value("port")),
                               .onSmsCode =
                                   [](const QString& phone, const QString& code) {
                                       say(QString("SMS to %1: 验证码 %2").arg(phone, code));
                                   },
                               .recordRequests = false});
    // Written before the line below is printed, so a script that waits for that line finds the
    // settings file in place.
    if (parser.isSet("write-config"))
        writePrivateFile(parser.value("write-config"), service.settings().toJson());
    say("Orbicard demo service at " + service.settings().baseUrl + " (SMS codes appear here)");

    int received = 0;
    // Either signal ends the wait, and which one came makes no difference. Returning destroys
    // `service`, so it lives exactly as long as this wait.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before any thread starts, so that these signals reach nothing but sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    // Must come before `serveUntil`, because the default state folder from `QStandardPaths`
    // contains the application name.
    QCoreApplication::setApplicationName("orbicard-demo");
    try {
        serveUntil(stopSignals);
        return EXIT_SUCCESS;
    } catch (const DemoError& error) {
        // The catalog's names, which the failure may quote, are shown and not obeyed.
        std::fprintf(stderr, "orbicard-demo: %s\n",
                     qUtf8Printable(orbicard::terminalText(QString::fromUtf8(error.what()))));
        return EXIT_FAILURE;
    }
}
