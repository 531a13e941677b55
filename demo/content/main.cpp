/*
 * Takes one argument, the output folder, and publishes all albums into it. The exit code is 0 on
 * success, 1 when an exception reports a failure and 2 for a wrong number of arguments.
 */
#include "demo/content/catalogue/Publisher.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: orbicard-content FOLDER\n"
                     "Writes the demo's albums and camera clips into FOLDER.\n";
        return 2;
    }
    // Fonts need an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        using namespace orbicard::demo;
        publish(albums(), QDir(QDir(argv[1]).absolutePath()));
    } catch (const std::exception& error) {
        std::cerr << "orbicard-content: " << error.what() << '\n';
        return 1;
    }
}
