/*
 * Escapes the text as HTML before it adds its own tags, so that tags in the input show literally.
 */
#include "platform/ui/internal/Markup.h"

#include <QRegularExpression>

namespace orbicard {

QString styledTextOf(const QString& markup)
{
    static const QRegularExpression coloured(R"(\[color=(#[0-9A-Fa-f]{6})\](.*?)\[/color\])");
    return markup.toHtmlEscaped()
        .replace('\n', "<br>")
        .replace(coloured, R"(<font color="\1">\2</font>)");
}

} // namespace orbicard
