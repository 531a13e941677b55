/*
 * Turns the JSON settings file into a `Settings` value, checking each entry as it is read.
 * `SettingsFile` parses the whole file once, and its typed readers then fetch single values by
 * dotted key. All of them go through `value()`, and a bad entry ends in `refuse()`, which throws.
 * Loading therefore stops at the first mistake and never returns a half-filled result.
 */
#include "app/Settings.h"

#include "platform/core/Files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbicard {
namespace {

enum class Need { Required, Optional };

/// Reads values by dotted keys, such as "api.baseUrl".
class SettingsFile {
public:
    // Once this returns, `m_root` holds a JSON object, so the readers need not check for an
    // unreadable or malformed file again.
    explicit SettingsFile(const QString& path) : m_path(path)
    {
        const std::optional<QByteArray> bytes = Files::read(path);
        if (!bytes)
            throw SettingsError(path + ": the settings file cannot be read");
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            throw SettingsError(QString("%1: not valid JSON at byte %2: %3")
                                    .arg(path, QString::number(error.offset), error.errorString()));
        }
        if (!document.isObject())
            throw SettingsError(path + ": the settings must be a JSON object");
        m_root = document.object();
    }

    // Never returns, so callers can carry on after it as if the value were good. The reason must
    // not quote the value, since `Settings::load` promises that its messages never do.
    [[noreturn]] void refuse(const QString& key, const QString& reason) const
    {
        throw SettingsError(m_path + ": \"" + key + "\" " + reason);
    }

    // A missing key gives an empty string, but a JSON null counts as present and is refused
    // because it is no string. For a required key, an empty string is treated like a missing one.
    [[nodiscard]] QString text(const QString& key, Need need = Need::Optional) const
    {
        const QJsonValue found = value(key);
        if (!found.isUndefined() && !found.isString())
            refuse(key, "must be a text");
        if (need == Need::Required && found.toString().isEmpty())
            refuse(key, "is missing");
        return found.toString();
    }

    // Only the beginning is checked, in lower case; an optional address may stay empty.
    [[nodiscard]] QString address(const QString& key, Need need = Need::Optional) const
    {
        QString url = text(key, need);
        if (!url.isEmpty() && !url.startsWith("https://") && !url.startsWith("http://"))
            refuse(key, "must begin with https:// or http://");
        return url;
    }

    /// A relative name counts from the settings file's folder.
    [[nodiscard]] QString existingFile(const QString& key) const
    {
        const QString name = text(key);
        if (name.isEmpty())
            return {};
        // The folder is made absolute, so the returned path does not depend on the working
        // directory later on. An absolute name ignores the folder. With settings in /etc/app,
        // "ca.pem" becomes /etc/app/ca.pem.
        const QFileInfo file(QFileInfo(m_path).absoluteDir(), name);
        if (!file.isFile() || !file.isReadable())
            refuse(key, "names no readable file");
        return file.filePath();
    }

    [[nodiscard]] std::chrono::milliseconds duration(const QString& key,
                                                     std::chrono::milliseconds fallback) const
    {
        const QJsonValue found = value(key);
        if (found.isUndefined())
            return fallback;
        // `toInt()` gives 0 for anything that is not a whole number in the range of int, so "3000"
        // in quotes, 2.5 and -1 are all refused here.
        if (found.toInt() <= 0)
            refuse(key, "must be a whole number above 0");
        return std::chrono::milliseconds(found.toInt());
    }

    [[nodiscard]] QByteArray bytes(const QString& key, qsizetype length) const
    {
        QByteArray found = text(key).toUtf8();
        // The length counts UTF-8 bytes, not characters: an "é" takes two of them. An empty or
        // missing value passes and stays empty.
        if (!found.isEmpty() && found.size() != length)
            refuse(key, QString("must be %1 bytes long").arg(length));
        return found;
    }

    [[nodiscard]] Settings::Backend backend(const QString& section, Need need) const
    {
        // The order must match the fields of `Settings::Backend`. All three are strings, so the
        // compiler would not notice a swap.
        return {address(section + ".baseUrl", need), text(section + ".appKey", need),
                text(section + ".appSecret", need)};
    }

private:
    // Splits at the first dot only: "api.baseUrl" looks up "baseUrl" inside the object "api". A
    // missing section or key gives an undefined value, which the readers take as absent.
    [[nodiscard]] QJsonValue value(const QString& key) const
    {
        if (!key.contains('.'))
            return m_root[key];
        const QString section = key.section('.', 0, 0);
        // Without this check, a section written as a plain text or number would look as if its
        // keys were merely missing.
        if (m_root.contains(section) && !m_root[section].isObject())
            refuse(section, "must be an object");
        return m_root[section][key.section('.', 1)];
    }

    QString m_path;
    QJsonObject m_root;
};

} // namespace

// Keys that are not asked for here are ignored without a message, so a misspelt optional key
// leaves its default in place.
Settings Settings::load(const QString& path)
{
    const SettingsFile file(path);
    Settings settings;
    settings.api = file.backend("api", Need::Required);
    settings.caFile = file.existingFile("api.caFile");
    settings.recognitionUrl = file.address("recognition.url", Need::Required);
    settings.recognitionKey = file.text("recognition.key");
    // The field's own initial value is the fallback, so the default of 3000 ms is written only in
    // the header.
    settings.recognitionTimeout =
        file.duration("recognition.timeoutMs", settings.recognitionTimeout);
    settings.analyticsAppId = file.text("analytics.appId");
    settings.shortLinkHost = file.address("links.shortLinkHost");
    settings.icpHost = file.address("links.icpHost");
    settings.vendorService = file.backend("vendorService", Need::Optional);
    // Paths are appended as they are, so without the slash they would change the host's name.
    if (const QString& url = settings.vendorService.baseUrl; !url.isEmpty() && !url.endsWith('/'))
        file.refuse("vendorService.baseUrl", "must end in /");
    settings.aesVector = file.bytes("ciphers.aesVector", 16);
    settings.desVector = file.bytes("ciphers.desVector", 8);

    // Without a name the platform keeps the default from `Settings`; an unknown name is an error,
    // not a fallback.
    if (const QString name = file.text("platform"); !name.isEmpty()) {
        const std::optional<RuntimePlatform> platform = runtimePlatformNamed(name);
        if (!platform)
            file.refuse("platform", "names no platform; try \"Linux\" or \"Android\"");
        settings.platform = *platform;
    }
    return settings;
}

} // namespace orbicard
