#pragma once

/// The web pages that the app opens in the system's browser. A page whose host is not in the
/// settings opens nothing.
namespace orbicard::WebPages {

/// The user agreement and privacy policy.
void openAgreement();
void openHelp();
void openIcpLookup();

} // namespace orbicard::WebPages
