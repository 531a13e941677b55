/*
 * Rewrites text one code point at a time: a backslash and the common line and tab controls get
 * short escapes, other risky points get hex ones, and the rest is copied. The helpers decide which
 * points are risky from their Unicode category and direction.
 */
#include "platform/core/TerminalText.h"

#include <QList>

namespace orbicard {
namespace {

bool isReordering(char32_t point)
{
    switch (QChar::direction(point)) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        // These marks carry the direction class of ordinary letters, so the switch above cannot
        // tell them apart.
        return point == 0x200E || point == 0x200F || point == 0x061C;
    }
}

bool isShownEscaped(char32_t point)
{
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isReordering(point);
    }
}

QString hex(char32_t point, int digits)
{
    // Pads but never cuts: 0x7 with two digits gives "07", 0x202E with four gives "202e".
    return QString::number(point, 16).rightJustified(digits, u'0');
}

} // namespace

QString terminalText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // A lone surrogate becomes U+FFFD here, as it would on the way to the terminal.
    for (const char32_t point : text.toUcs4()) {
        // Doubled, so that a backslash followed by n in the input reads differently from an
        // escaped line break.
        if (point == u'\\')
            shown += u"\\\\";
        else if (point == u'\n')
            shown += u"\\n";
        else if (point == u'\r')
            shown += u"\\r";
        else if (point == u'\t')
            shown += u"\\t";
        else if (!isShownEscaped(point))
            shown += QString::fromUcs4(&point, 1);
        else if (point < 0x80)
            shown += QString("\\x") + hex(point, 2);
        else
            shown += QString("\\u") + hex(point, 4);
    }
    return shown;
}

} // namespace orbicard
