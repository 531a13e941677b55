#include "util/AppConfig.h"

#include "platform/core/ProcessState.h"

namespace orbicard::Brisma::inline Configuration {

QString AppConfig::AppKey;
QString AppConfig::AppSecret;
QString AppConfig::ApiPostUrl;

static const ProcessState resetOnRestart([] {
    AppConfig::AppKey.clear();
    AppConfig::AppSecret.clear();
    AppConfig::ApiPostUrl.clear();
});

} // namespace orbicard::Brisma::inline Configuration
