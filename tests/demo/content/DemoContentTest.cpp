/*
 * Checks the demo content folder as it lies on disk. Catalogue entries are read as plain JSON,
 * flattened across albums by cards(), and the pictures, sounds and bundles they name are opened
 * through pathOf() and read(). Bundles are also instantiated, with Behaviour registered under the
 * component names the fixture lists, so the checks can see which motions were asked for and
 * whether the player has them.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/ComponentRegistry.h"
#include "platform/scene/content/MotionPlayer.h"
#include "platform/scene/content/SoundSource.h"
#include "support/LoopFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace orbicard {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// An empty name gives the content folder itself, so a picture missing from the catalogue fails to
// load instead of passing.
QString pathOf(const QString& name)
{
    return QDir(DEMO_CONTENT).filePath(name);
}

// A file that can't be opened is reported but doesn't end the test: the caller gets an empty array
// and goes on.
QByteArray read(const QString& name)
{
    QFile file(pathOf(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Broken JSON gives an empty array here, not an error, so loops over the catalogue would run zero
// times. The count and set checks after those loops are what catch it.
QJsonArray albums()
{
    return QJsonDocument::fromJson(read("catalog.json"))["albums"].toArray();
}

std::vector<QJsonValue> cards()
{
    std::vector<QJsonValue> all;
    for (const QJsonValue album : albums()) {
        for (const QJsonValue card : album["detail"].toArray())
            all.push_back(card);
    }
    return all;
}

/// Stands in for a behaviour, and keeps what the bundle gave it.
struct Behaviour : Component {
    explicit Behaviour(const ComponentValues& values)
        : motions(values.texts(u"motions")), player(values.component<MotionPlayer>(u"aniModel"))
    {
    }

    QStringList motions;
    MotionPlayer* player;
};

class DemoContentTest : public LoopFixture {
protected:
    // Registration has to come before a bundle is instantiated, because an unknown component is
    // logged and the log must stay empty. One class serves for these names since just the motions
    // and the player are looked at.
    DemoContentTest()
    {
        for (const char* type :
             {"DestroyModelPrefab", "TrackerObjectManager", "PlayAnimationController",
              "SpecialEffectsPlay", "Frames", "ImageAlpha", "OffTargetCardHiding",
              "MovdlOffCardMode", "MoveByPath"})
            ComponentRegistry::add<Behaviour>(type);
    }

    Scene scene;
};

TEST_F(DemoContentTest, EveryCardHasItsOwnNumberAndItsFiles)
{
    std::set<QString> numbers;
    for (const QJsonValue album : albums())
        EXPECT_FALSE(QImage(pathOf(album["cover"].toString())).isNull());
    for (const QJsonValue& card : cards()) {
        SCOPED_TRACE(card["name"].toString().toStdString());
        // The set spans the albums, so a number used again in another album fails too.
        EXPECT_TRUE(numbers.insert(card["num"].toString()).second);
        for (const char* picture : {"cover", "downloadLink"})
            EXPECT_FALSE(QImage(pathOf(card[picture].toString())).isNull());
        EXPECT_FALSE(read(card["resource"]["key"].toString()).isEmpty());
        if (card["audio"].isString()) {
            EXPECT_GT(SoundClip::fromFile(pathOf(card["audio"].toString()))->duration(), 10s);
        }
    }
    EXPECT_GE(numbers.size(), 12U);
}

TEST_F(DemoContentTest, CardsCoverEveryKindOfContent)
{
    std::set<QString> kinds;
    std::set<QString> backgrounds;
    std::set<bool> modelsLeaveTheCard;
    for (const QJsonValue& card : cards()) {
        const QString category = card["resource"]["cate"].toString();
        // Sound makes a kind of its own: an IMAGE card with a text in audio becomes "IMAGE with
        // sound".
        kinds.insert(category + (card["audio"].isString() ? " with sound" : ""));
        // Only the 3D preview and the image viewer show a background.
        if (category == "AR_MODEL" || category == "IMAGE")
            backgrounds.insert(card["vrBackground"].toString());
        // Holds both values only if one model stays on its card and another leaves it; a missing
        // key counts as false.
        if (category == "AR_MODEL")
            modelsLeaveTheCard.insert(card["outOfCard"].toBool());
    }
    EXPECT_THAT(kinds, UnorderedElementsAre("AR_MODEL", "IMAGE", "IMAGE with sound", "VIDEO",
                                            "TRANSPARENCY_VIDEO with sound", "SEQUENCE_FRAME"));
    EXPECT_THAT(backgrounds,
                UnorderedElementsAre("黑色渐变", "金属", "砖墙", "白色渐变", "灰色渐变"));
    EXPECT_THAT(modelsLeaveTheCard, UnorderedElementsAre(false, true));
}

TEST_F(DemoContentTest, EveryBundleLoadsWithItsNarrationAndMotions)
{
    int motions = 0;
    for (const QJsonValue& card : cards()) {
        const QString file = card["resource"]["key"].toString();
        if (!file.endsWith(".glb"))
            continue;
        SCOPED_TRACE(file.toStdString());
        SceneObject& content = Bundle::parse(read(file)).instantiate(nullptr);
        step();

        // ASSERT leaves the test at once, which keeps child(1) and child(2), the two narrations,
        // within range.
        ASSERT_GE(content.childCount(), 5);
        for (const int voice : {1, 2}) {
            const auto* source = content.child(voice)->component<SoundSource>();
            ASSERT_TRUE(source && source->clip());
            EXPECT_GT(source->clip()->duration(), 8s);
        }
        for (const Behaviour* behaviour : content.componentsBelow<Behaviour>()) {
            for (const QString& motion : behaviour->motions) {
                ASSERT_TRUE(behaviour->player);
                EXPECT_THAT(behaviour->player->motionNames(), testing::Contains(motion));
                ++motions;
            }
        }
    }
    // Without this, bundles that list no motions would pass with nothing checked.
    EXPECT_GT(motions, 0);
    EXPECT_THAT(logged(), IsEmpty()) << "unknown components and motions are logged";
}

TEST_F(DemoContentTest, HasCameraClipsAndStaysSmall)
{
    EXPECT_TRUE(QFile::exists(pathOf("cameras/01-vase.mp4")));
    qint64 bytes = 0;
    for (QDirIterator files(DEMO_CONTENT, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        bytes += files.nextFileInfo().size();
    EXPECT_LT(bytes, 20'000'000);
}

} // namespace
} // namespace orbicard
