/*
 * Builds small sites with DemoSite, reads them through ContentFolder and Catalog, and compares
 * what ModelCheck finds in the models with the exact sentences expected. The models start from
 * flagBundle() and are altered one property at a time. The second test also captures the terminal,
 * where the same sentence must appear.
 */
#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/ModelCheck.h"
#include "support/Printers.h"
#include "support/TerminalCapture.h"
#include "support/content/GlbBuilder.h"
#include "support/demo/DemoSite.h"

#include <gmock/gmock.h>

namespace orbicard::demo {
namespace {

using testing::ElementsAre;

TEST(ModelCheckTest, NamesEachModelThatTheAppWouldRefuseOrCut)
{
    DemoSite site;
    site.writePicture("card.jpg", 1);
    site.write("fine.glb", flagBundle().bytes());
    site.write("needy.glb", flagBundle().set("extensionsRequired", R"(["KHR_foo"])").bytes());
    // addView() returns the index of the new buffer view, which picture 0 is then pointed at. Its
    // bytes begin like a GIF, a format outside the three accepted, so the model still loads but
    // loses that picture.
    GlbBuilder cut = flagBundle();
    cut.set("images/0", QString(R"({"bufferView": %1})").arg(cut.addView("GIF89a")));
    site.write("cut.glb", cut.bytes());
    // The sound model of c1 and the plain picture that c4 has as its resource must yield no
    // finding. The findings keep the order of the cards.
    site.write("catalog.json", R"({"albums": [{"num": "A", "detail": [
        {"num": "c1", "downloadLink": "card.jpg", "resource": {"key": "fine.glb"}},
        {"num": "c2", "downloadLink": "card.jpg", "resource": {"key": "needy.glb"}},
        {"num": "c3", "downloadLink": "card.jpg",
         "resource": {"key": "cut.glb", "cate": "SEQUENCE_FRAME"}},
        {"num": "c4", "downloadLink": "card.jpg", "resource": {"key": "card.jpg"}}]}]})");

    const ContentFolder content(site.path(), "http://127.0.0.1:1");
    const Catalog catalog(content);
    EXPECT_THAT(ModelCheck(catalog, content).findings(),
                ElementsAre("Card c2's model needy.glb would be refused: it needs the extension "
                            "KHR_foo",
                            "Card c3's model cut.glb would be drawn without its picture 0: it is "
                            "not PNG, JPEG or WebP"));
}

TEST(ModelCheckTest, ShowsTheControlCharactersOfTheCatalogsNamesAndOfTheFileEscaped)
{
    DemoSite site;
    site.writePicture("card.jpg", 1);
    // The name is written with C++ escapes here and with JSON escapes in the catalogue below, and
    // both must give the same characters or the file is not found.
    site.write("needy\x1b[2J\u009b.glb",
               flagBundle().set("extensionsRequired", R"(["KHR_\u001b[1A\r\nCard c9"])").bytes());
    site.write("catalog.json", R"({"albums": [{"num": "A", "detail": [
        {"num": "c1\t\u007f", "downloadLink": "card.jpg",
         "resource": {"key": "needy\u001b[2J\u009b.glb"}}]}]})");

    const ContentFolder content(site.path(), "http://127.0.0.1:1");
    const Catalog catalog(content);
    // Tab, carriage return and line feed have short forms, other characters up to 7f take two hex
    // digits, and 9b takes four.
    const QString shown = R"(Card c1\t\x7f's model needy\x1b[2J\u009b.glb would be refused: )"
                          R"(it needs the extension KHR_\x1b[1A\r\nCard c9)";
    // The capture has to exist before the check runs, as the check itself prints its findings.
    TerminalCapture terminal;
    EXPECT_THAT(ModelCheck(catalog, content).findings(), ElementsAre(shown));
    EXPECT_THAT(terminal.linesWith("Card c"), ElementsAre(shown));
}

} // namespace
} // namespace orbicard::demo
