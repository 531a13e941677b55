#pragma once

namespace orbicard::Brisma::inline Entity {

enum class Language { Chinese_CN = 1, Chinese_TW = 2, English = 3, Japanese = 4 };
enum class MsgBoxType { none = 0, onebutton = 1, twobutton = 2 };
enum class PLATFORM { Android = 1, IPhone = 2 };

} // namespace orbicard::Brisma::inline Entity
