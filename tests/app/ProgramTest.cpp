#include "support/Program.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orbicard {
namespace {

TEST(ProgramTest, AFailureToStartIsOneLineWhateverTheSettingsPathHolds)
{
    // The path comes from whoever starts the app, a desktop file or a script, and is quoted.
    const QTemporaryDir folder;
    const QString settings = folder.filePath("a\x1b[2J\nb.json");
    const ProgramRun program = runProgram(APP_PROGRAM, {"--config", settings});
    EXPECT_EQ(program.exitCode, 2);
    EXPECT_EQ(program.errors.toStdString(),
              "orbicard: " + folder.path().toStdString() +
                  R"(/a\x1b[2J\nb.json: the settings file cannot be read)" + "\n");
}

} // namespace
} // namespace orbicard
