#include "platform/device/desktop/DesktopKeyStore.h"

#include "platform/core/Files.h"

#include <QEventLoop>

#include <openssl/rand.h>
#include <qt6keychain/keychain.h>

#include <utility>

namespace orbicard {
namespace {

constexpr char keychainService[] = "com.sarvek.orbicard";
constexpr char keychainEntry[] = "storage-key";

/// Runs a keychain job to its end, which may wait for the user to unlock the keychain.
QKeychain::Error complete(QKeychain::Job& job)
{
    QKeychain::Error result = QKeychain::OtherError; // Stays so when the app quits meanwhile.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        result = job.error();
        loop.quit();
    });
    job.setAutoDelete(false);
    job.setKey(keychainEntry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

std::optional<QByteArray> readFromKeychain()
{
    QKeychain::ReadPasswordJob job(keychainService);
    switch (complete(job)) {
    case QKeychain::NoError:
        return job.binaryData();
    case QKeychain::EntryNotFound:
        return QByteArray();
    default:
        return std::nullopt;
    }
}

bool writeToKeychain(const QByteArray& key)
{
    QKeychain::WritePasswordJob job(keychainService);
    job.setBinaryData(key);
    return complete(job) == QKeychain::NoError;
}

bool isKey(const std::optional<QByteArray>& bytes)
{
    return bytes && bytes->size() == KeyStore::keyBytes;
}

} // namespace

DesktopKeyStore::Keychain DesktopKeyStore::systemKeychain()
{
    return {readFromKeychain, writeToKeychain};
}

DesktopKeyStore::DesktopKeyStore(QString keyFile, Keychain keychain)
    : m_keyFile(std::move(keyFile)), m_keychain(std::move(keychain))
{
}

std::optional<QByteArray> DesktopKeyStore::existingKey()
{
    if (std::exchange(m_hasLooked, true))
        return m_key;

    // The file comes first: what was sealed while no keychain ran must still open once one does.
    std::optional<QByteArray> found = Files::read(m_keyFile);
    if (!isKey(found)) {
        found = m_keychain.read();
        m_keychainAnswers = found.has_value();
    }
    if (isKey(found))
        m_key = found;
    return m_key;
}

std::optional<QByteArray> DesktopKeyStore::key()
{
    if (existingKey())
        return m_key;

    QByteArray fresh(keyBytes, 0);
    if (RAND_priv_bytes(reinterpret_cast<unsigned char*>(fresh.data()), keyBytes) != 1)
        return std::nullopt;
    // A keychain that could not be read may hold a key, which must not be overwritten.
    if ((m_keychainAnswers && m_keychain.write(fresh)) ||
        Files::writeAtomically(m_keyFile, fresh, Files::Access::OwnerOnly))
        m_key = fresh;
    return m_key;
}

} // namespace orbicard
