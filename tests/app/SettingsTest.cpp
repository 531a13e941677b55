/*
 * Writes a settings document into a fresh temporary folder, loads it back through Settings::load
 * and checks either the fields or the error. The failing cases start from the sound document and
 * change one piece of its text, so a case has a single cause. The command line is tested without
 * files, by parsing argument lists directly.
 */
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "platform/core/Files.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orbicard {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const QByteArray sound = R"({
    "api": {"baseUrl": "https://a", "appKey": "1", "appSecret": "hush", "caFile": "ca.pem"},
    "recognition": {"url": "https://r", "key": "k", "timeoutMs": 1500},
    "links": {"shortLinkHost": "https://s"}, "platform": "android",
    "vendorService": {"baseUrl": "https://v/"}})";

class SettingsTest : public testing::Test {
protected:
    // Creates ca.pem before loading, because a certificate file that does not exist is itself an
    // error, as the absent.pem case below shows.
    Settings load(const QByteArray& text)
    {
        EXPECT_TRUE(Files::writeAtomically(folder.filePath("ca.pem"), ""));
        EXPECT_TRUE(Files::writeAtomically(folder.filePath("settings.json"), text));
        return Settings::load(folder.filePath("settings.json"));
    }

    QTemporaryDir folder;
};

TEST_F(SettingsTest, OptionalKeysAreReadAndFilesCountFromTheSettingsFolder)
{
    const Settings settings = load(sound);
    // The document says just "ca.pem", so the expected path proves that relative names are
    // resolved against the folder of settings.json.
    EXPECT_EQ(settings.caFile, folder.filePath("ca.pem"));
    EXPECT_EQ(settings.recognitionTimeout.count(), 1500);
    EXPECT_EQ(settings.shortLinkHost, "https://s");
    EXPECT_EQ(settings.platform, RuntimePlatform::Android);
}

TEST_F(SettingsTest, AMistakeIsOneLineThatNamesTheFileAndTheKey)
{
    const struct {
        QByteArray from;
        QByteArray to;
        std::string named;
    } mistakes[] = {{"\"appKey\"", "\"appkey\"", "api.appKey"},
                    {"\"hush\"", "[\"hush\"]", "api.appSecret"},
                    {"https://a", "ftp://a", "api.baseUrl"},
                    {"ca.pem", "absent.pem", "api.caFile"},
                    {"1500", "-1", "recognition.timeoutMs"},
                    {"1500", "\"soon\"", "recognition.timeoutMs"},
                    {R"({"shortLinkHost": "https://s"})", "7", "links"},
                    {"https://v/", "https://v", "vendorService.baseUrl"},
                    {"android", "toaster", "platform"},
                    {"1500}", "1500", "not valid JSON"},
                    {sound, "[]", "JSON object"}};
    for (const auto& mistake : mistakes) {
        // Works on a copy, since replace() changes the array in place and the next case needs the
        // sound text. The message must not contain "hush", so a secret of the wrong type is
        // reported without its value.
        EXPECT_THAT([&] { load(QByteArray(sound).replace(mistake.from, mistake.to)); },
                    ThrowsMessage<SettingsError>(
                        AllOf(HasSubstr("settings.json: "), HasSubstr(mistake.named),
                              Not(HasSubstr("\n")), Not(HasSubstr("hush")))));
    }
}

TEST(CommandLineTest, SeveralCamerasAndOneLinkAreTakenAndNothingElse)
{
    const auto given =
        CommandLine::parse({"orbicard", "--camera", "a.mp4", "orbicard://album", "--camera=b"});
    EXPECT_THAT(given.cameras, ElementsAre("a.mp4", "b"));
    EXPECT_EQ(given.link, "orbicard://album");

    // The argument "link" already fills the place of the link, so "second-link" is one too many.
    // mid(2) drops the dashes, and "second-link" is looked for as "cond-link".
    for (const QString wrong : {"--colour", "--config", "second-link"}) {
        EXPECT_THAT(
            [&] {
                (void)CommandLine::parse({"orbicard", "link", wrong});
            },
            ThrowsMessage<SettingsError>(HasSubstr(wrong.mid(2).toStdString())));
    }
}

} // namespace
} // namespace orbicard
