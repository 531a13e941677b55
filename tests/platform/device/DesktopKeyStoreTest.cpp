/*
 * Checks where the storage key is kept, using two lambdas over `inKeychain` as the keychain and a
 * temporary path as the fallback file. Each `start()` builds a new store, so whatever carries over
 * between calls lies in one of those two places.
 */
#include "platform/device/desktop/DesktopKeyStore.h"
#include "support/LoopFixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace orbicard {
namespace {

class DesktopKeyStoreTest : public testing::Test {
protected:
    /// The store as a new start of the app finds it.
    DesktopKeyStore start()
    {
        // No value means that the keychain is out of reach; an empty array means that it holds no
        // key yet.
        const auto read = [this] {
            return keychainRuns ? std::optional(inKeychain) : std::nullopt;
        };
        // Ignores `keychainRuns`, so a store that wrote after a failed read would overwrite
        // `inKeychain` and be noticed.
        const auto write = [this](const QByteArray& key) { return !(inKeychain = key).isEmpty(); };
        return {keyFile, {read, write}};
    }

    QTemporaryDir folder;
    QString keyFile = folder.filePath("storage.key");
    bool keychainRuns = true;
    QByteArray inKeychain;
};

TEST_F(DesktopKeyStoreTest, TheKeyIsMadeOnceAndKeptInTheKeychainAlone)
{
    EXPECT_EQ(start().existingKey(), std::nullopt);
    const QByteArray key = start().key().value();

    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(inKeychain, key);
    EXPECT_EQ(start().key(), key);
    EXPECT_FALSE(QFile::exists(keyFile));
}

TEST_F(DesktopKeyStoreTest, WithoutAKeychainTheKeyLiesInAFileOfTheOwnerAndStaysValid)
{
    const QByteArray unreachable(32, 'u');
    inKeychain = unreachable;
    keychainRuns = false;
    const QByteArray key = start().key().value();

    EXPECT_EQ(QFile::permissions(keyFile),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(inKeychain, unreachable);
    keychainRuns = true;
    // Both places now hold a key, and the one in the file wins.
    EXPECT_EQ(start().existingKey(), key);
}

TEST_F(DesktopKeyStoreTest, AKeyThatCannotBeKeptIsNotHandedOut)
{
    keychainRuns = false;
    // A folder cannot be written as a file, so neither place can keep the key.
    keyFile = folder.path();
    EXPECT_EQ(start().key(), std::nullopt);
}

} // namespace
} // namespace orbicard
