#pragma once

#include <QStringList>

namespace orbicard {

/// What the program was started with. A text that was not given is empty.
struct CommandLine {
    QString settingsFile;
    QString dataFolder;
    QStringList cameras;
    QString link;
    bool wantsHelp = false;

    /// `arguments` begins with the program's name. Throws `SettingsError`.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);
    [[nodiscard]] static QString help();

    /// Where the settings are looked for when no file is named.
    [[nodiscard]] static QString defaultSettingsFile();
};

} // namespace orbicard
