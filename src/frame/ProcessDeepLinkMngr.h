#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <QString>

#include <vector>

namespace orbicard {

/// Takes in links such as "orbicard://album?num=…&card=…", the launch link included, and keeps the
/// last album and card number for the catalogue to open.
class ProcessDeepLinkMngr : public Component {
public:
    enum class DeepLinkType : std::int32_t { Unknown = 0, Album = 1, Card = 2, Default = 3 };

    struct DeepLink {
        DeepLinkType kind = DeepLinkType::Unknown;
        QString name;
        /// Keys as written and values decoded, in the order in which the keys first came.
        std::vector<std::pair<QString, QString>> parameters;
    };

    static inline Weak<ProcessDeepLinkMngr> Instance;

    [[nodiscard]] static DeepLink ParseDeepLink(const QString& link);
    [[nodiscard]] static DeepLinkType DetermineDeepLinkType(const QString& name);

    void onDeepLinkActivated(const QString& link);

    /// Raised when a link has brought a number.
    [[nodiscard]] Event<>& onLinkReceived() { return m_onLinkReceived; }

    /// Null until a link brings one, and never cleared.
    QString deeplinkNumURL;
    QString deeplinkCardNum;

    /// A link has brought a number that has not been acted on. Whoever opens it clears this.
    bool hasUnopenedLink = false;

private:
    void onCreated() override;

    Event<> m_onLinkReceived;
};

} // namespace orbicard
