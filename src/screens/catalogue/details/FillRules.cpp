/*
 * Defines the two rule sets for filling the details screen. Openers refer to them and the card
 * classes keep their address, so they are static objects that outlive the openings.
 */
#include "screens/catalogue/details/FillRules.h"

#include "frame/PlatformUtils.h"

namespace orbicard {

const FillRules FillRules::catalogue{.isForMember = false,
                                     .heedsArCount = false,
                                     .tracesCards = true,
                                     .shownSize = PlatformUtils::ThumbW,
                                     .savedSize = PlatformUtils::ThumbWYE,
                                     .offerSpacing = 200,
                                     .keepsPrompt = false,
                                     .saveLogLine = "保存识别图"};

// Differs from `catalogue` in every field. Parts 600 high make a row of 790 here and 800 there.
// The two sizes apply to album cards; openScanRecord() sets its own.
const FillRules FillRules::myPage{.isForMember = true,
                                  .heedsArCount = true,
                                  .tracesCards = false,
                                  .shownSize = PlatformUtils::ThumbWYE,
                                  .savedSize = "",
                                  .offerSpacing = 190,
                                  .keepsPrompt = true,
                                  .saveLogLine = "保存识别图1"};

} // namespace orbicard
