#pragma once

#include <QString>

namespace orbicard {

/// Outside text, such as a file's name or a reason that quotes the file, as it may be printed on a
/// terminal: control characters, line and paragraph separators and the marks that reorder text
/// are shown as "\n", "\r", "\t", "\xHH" (below U+0080) or "\uHHHH", and a backslash as "\\", so
/// that the text can neither move the cursor nor seem to end its line. Everything else, Chinese
/// among it, is kept. Any thread.
[[nodiscard]] QString terminalText(const QString& text);

} // namespace orbicard
