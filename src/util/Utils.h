#pragma once

#include "util/AnyText.h"
#include "util/Errors.h"
#include "util/Public.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

class QIODevice;
class QUrl;

namespace orbicard::Brisma::inline Utility {

class Pattern;

/// The library's general helpers, one source file per topic. All are static and keep no state, so
/// any thread may call them.
///
/// Lengths and positions count UTF-16 units; "bytes" are GBK bytes, one for an ASCII character and
/// two for a Chinese one. A null QString is an *absent* text and "" an empty one; a *blank* text is
/// absent, empty or all white space. Unless a helper says what it gives, an absent text raises
/// std::invalid_argument and a negative position or length raises std::out_of_range.
class Utils {
public:
    // ---- Cutting and measuring (UtilsText.cpp) ----

    /// `Num` characters from `Index`, or all that remain when `Num` is 0 or too large. "" when the
    /// text is absent or shorter than `Index`.
    static QString GetSubString(const QString& Str, int Index, int Num);
    /// What lies between the first `StartChar` and the first `EndChar`; the whole text when nothing
    /// does, and "" for an absent one.
    static QString GetSubString(const QString& Str, char16_t StartChar, char16_t EndChar);
    /// Write u'[': a plain '[' would be taken for a position.
    static QString GetSubString(const QString& Str, char StartChar, char EndChar) = delete;
    /// `p_Length` bytes from byte `p_StartIndex`, one more rather than half a character, and the
    /// tail when the text went on. A start past the end or a negative length gives the whole text.
    /// A text with kana, Hangul or symbols (U+0801 to U+4DFF, U+AC01 to U+D7A2) is cut by
    /// characters instead and gets no tail.
    static QString GetSubString(const QString& p_SrcString, int p_StartIndex, int p_Length,
                                const QString& p_TailString);
    static QString GetSubString(const QString& p_SrcString, int p_Length,
                                const QString& p_TailString);
    /// A text of more than `len` bytes cut to a width of `len`, where a character above U+00FF is
    /// two wide, and followed by the tail.
    static QString GetUnicodeSubString(const QString& str, int len, const QString& p_TailString);
    /// The length in bytes.
    static qsizetype GetStringLength(const QString& str);
    /// The length, with "?" and every character outside ASCII counted twice.
    static qsizetype CharNum(const QString& Input);
    /// The text from `startIndex` to its end, or "" when `startIndex` is not below `length`.
    /// `length` bounds nothing else.
    static QString CutString(const QString& str, int startIndex, qsizetype length);
    static QString CutString(const QString& str, int startIndex);
    static QString ClearLastChar(const QString& str);
    /// These three drop `cr` once at that end; "" for an absent text.
    static QString RemoveFirstChar(const QString& str, QChar cr);
    static QString RemoveLastChar(const QString& str, QChar cr);
    static QString RemoveFirstAndLastChar(const QString& str, QChar cr);
    /// Drops trailing blanks, CRs and LFs.
    static QString RTrim(const QString& str);
    /// Whether the text is blank.
    static bool StrIsNullOrEmpty(const QString& str);
    /// Writes to `content` the `length` characters on each side of where the keyword begins,
    /// ignoring case, or else the start of the input; the tail follows when the input goes on.
    /// Says whether the keyword was found.
    static bool GetInputAroundString(const QString& input, const QString& keywords, int length,
                                     const QString& tail, QString& content);
    /// The excerpt of the first keyword that is found, else of the last; "" with no keywords.
    static QString GetInputAroundString(const QString& input, const QStringList& keywords,
                                        int length, const QString& tail);

    // ---- Lists (UtilsLists.cpp) ----

    /// Splits at the separator in any case, provided that it occurs once in its exact case. Empty
    /// pieces stay; a blank content gives an empty list.
    static QStringList SplitString(const QString& strContent, const QString& strSplit);
    /// Exactly `count` pieces, padded with "".
    static QStringList SplitString(const QString& strContent, const QString& strSplit, int count);
    /// The pieces, through `DistinctStringArray` when `ignoreRepeatItem` is set.
    static QStringList SplitString(const QString& strContent, const QString& strSplit,
                                   bool ignoreRepeatItem, int maxElementLength = 0);
    /// The pieces, each once when `ignoreRepeatItem` is set, through `PadStringArray`.
    static QStringList SplitString(const QString& strContent, const QString& strSplit,
                                   bool ignoreRepeatItem, int minElementLength,
                                   int maxElementLength);
    /// Each element cut to `maxElementLength` when that is positive, trimmed and listed once.
    static QStringList DistinctStringArray(const QStringList& strArray, int maxElementLength = 0);
    /// Cuts the elements of `strArray` that are too long and makes those too short absent. Returns
    /// the others, with the empty ones moved to the end as absent entries.
    static QStringList PadStringArray(QStringList& strArray, int minLength, int maxLength);
    static QString IntArrayToString(const QList<int>& array, const QString& split);
    static QString StringArrayToString(const QStringList& array, const QString& split);
    /// The position of the first equal element, or -1. Ignores case by default.
    static qsizetype GetInArrayID(const QString& strSearch, const QStringList& stringArray,
                                  bool caseInsensetive = true);
    /// Whether an element is equal. Minds case by default.
    static bool InArray(const QString& strSearch, const QStringList& stringArray,
                        bool caseInsensetive = false);
    static bool InArray(const QString& str, const QString& stringarray,
                        const QString& strsplit = ",", bool caseInsensetive = false);
    /// Whether any piece of the list occurs inside `str`, ignoring case; false for an absent list.
    static bool IsCompriseStr(const QString& str, const QString& stringarray,
                              const QString& strsplit);
    /// `target`, `mergechar` and `source` in that order; `source` alone when `target` is blank.
    static QString MergeString(const QString& source, const QString& target,
                               const QString& mergechar = ",");
    /// The valid addresses of a list separated by blanks, "," or "，", joined with ",".
    static QString GetEmailList(const QString& emails);
    /// The text from its last "@" on, in lower case; "" without one.
    static QString GetEmailHostName(const QString& strEmail);
    /// The elements in random order.
    template <std::ranges::random_access_range Array>
    static Array RandomArray(Array array)
    {
        std::shuffle(array.begin(), array.end(), QRandomGenerator::securelySeeded());
        return array;
    }

    // ---- Conversions and validators (UtilsValidation.cpp) ----

    /// These five are those of `TypeParse` and `Validator`.
    static bool StrToBool(const AnyText& expression, bool defValue);
    static int StrToInt(const AnyText& expression, int defValue);
    static float StrToFloat(const AnyText& strValue, float defValue);
    static bool IsNumeric(const AnyText& Expression);
    static bool IsNumericArray(const QStringList& strNumber);
    /// These two ask for ASCII digits only, and pass "".
    static bool IsInt(const QString& str);
    static bool IsNumericString(const QString& str);
    /// Whether every piece between commas passes `IsNumeric`.
    static bool IsNumericList(const QString& numList);
    /// 0 for what fails `IsNumeric`, and the 32-bit limit of its sign for anything longer than 9
    /// characters. Raises FormatError for a number that is no integer.
    static int SafeInt32(const AnyText& objNum);
    /// Whether the text begins like an e-mail address.
    static bool IsValidEmail(const QString& strEmail);
    /// Whether the text is "@" and a mail domain.
    static bool IsValidDoEmail(const QString& strEmail);
    /// Whether the text is an http or https address. Takes linear time.
    static bool IsURL(const QString& strUrl);
    static bool IsIP(const QString& ip);
    /// Whether the text is an IPv4 address whose last two parts may be "*".
    static bool IsIPSect(const QString& ip);
    /// Whether an entry such as "10.1.*.*" covers the address.
    static bool InIPArray(const QString& ip, const QStringList& iparray);
    /// Whether the host has a dot and something other than digits.
    static bool IsValidDomain(const QString& host);
    /// Whether the text is hours and minutes, with or without seconds.
    static bool IsTime(const QString& timeval);
    /// Whether something like "2024-3-9" occurs anywhere in the text.
    static bool IsDateString(const QString& str);
    /// Whether the text holds at least one Base64 character.
    static bool IsBase64String(const QString& str);
    /// Whether the text is free of SQL punctuation. No protection against an attacker.
    static bool IsSafeSqlString(const QString& str);
    static bool IsImgFilename(const QString& filename);
    /// Whether the address of a picture occurs anywhere in the text.
    static bool IsImgHttp(const QString& Input);
    /// Whether the text is 3 or 6 hexadecimal digits, with or without "#"; false when absent.
    static bool CheckColorValue(const QString& color);
    /// Tests every line of every value by the rule "email" (`IsValidDoEmail`), "ip" (`IsIPSect`) or
    /// "timesect" (two times joined by "-"). `key` names the first entry that fails, else is "".
    static bool IsRuleTip(const QVariantHash& NewHash, const QString& ruletype, QString& key);
    static QRegularExpression::PatternOptions GetRegexCompiledOptions() { return {}; }

    // ---- Content types (UtilsContentTypes.cpp) ----

    /// The MIME type of an extension, given in its exact case and without a dot;
    /// "application/octet-stream" for one that is not known.
    static QString GetContentType(const QString& fileextname);

    // ---- Pinyin: those of `Public` ----

    static constexpr const auto& pyName = Public::pyName;
    static constexpr const auto& pyValue = Public::pyValue;
    static QString GetPYChar(const QString& c) { return Public::GetPYChar(c); }
    static QString ConvertE(const QString& hzString) { return Public::ConvertE(hzString); }

    // ---- Digests and scramblers (UtilsDigests.cpp) ----

    /// The digest of the UTF-8 bytes, in lowercase hexadecimal.
    static QString MD5(const QString& str);
    /// The digest of the UTF-8 bytes, in Base64.
    static QString SHA256(const QString& str);
    /// Shifts every unit up by 1, or down. No protection against an attacker.
    static QString StrEncrypt(const QString& Input, bool Encrypt = true);
    /// Undoes `StrEncrypt`.
    static QString StrNcy(const QString& Input);

    // ---- HTTP (UtilsHttp.cpp) ----
    // These block. They raise std::runtime_error for no answer, a time-out, a refused certificate,
    // an error status or a file that cannot be written, and then leave an existing file as it was.

    /// Posts an encoded form and returns the trimmed answer, within 10 s.
    static QString HttpPost(const QString& url, const QString& param);
    /// The rule by which the HTTP layer accepts a server's certificate (DER): only when the
    /// standard validation of it and its chain reported no errors.
    static bool CheckValidationResult(const void* sender, const QByteArray& certificate,
                                      const QByteArrayList& chain, const QStringList& errors);
    /// The answer as it is, within 15 s. A redirect is not followed but gives its own body.
    static QString HttpGet(const QString& url);
    /// Downloads into the file `savePath` + `fileName`, creating the folders.
    static bool DownFile(const QString& orgUrl, const QString& savePath, const QString& fileName);
    /// The page decoded with a named encoding such as "GBK".
    static QString GetPageContent(const QUrl& Url, const QByteArray& encoding);
    /// Saves a UTF-8 page as `strsavepath` + `strfilename`, between a byte-order mark and an LF.
    static bool CreateHTMLPage(const QString& strsavepath, const QString& strhttpurl,
                               const QString& strfilename);

    // ---- Dates (UtilsDates.cpp) ----
    // Dates are local clock readings in the years 1 to 9999. A text that is no date raises
    // FormatError; detail/ClockReading.h lists the texts and the pattern letters.

    enum class EnumDateCompare { year = 1, month, day, hour, minute, second };

    /// Now as "yyyy-MM-dd".
    static QString GetDate();
    /// Now as "HH:mm:ss".
    static QString GetTime();
    /// Now plus `relativeday` days as "yyyy-MM-dd HH:mm:ss".
    static QString GetDateTime(int relativeday = 0);
    /// Now as "yyyy-MM-dd HH:mm:ss:fffffff".
    static QString GetDateTimeF();
    /// Now plus `times` minutes as "yyyy/M/d H:mm:ss".
    static QString AdDeTime(int times);
    /// The date as "yyyy-MM-dd"; `replacestr` for 1900-01-01 and for a text that is no date.
    static QString GetDate(const QString& datetimestr, const QString& replacestr);
    /// The date in another pattern. An absent text is the earliest date, and the placeholder
    /// "0000-0-0 0:00:00" stays as it is.
    static QString GetStandardDateTime(const QString& fDateTime,
                                       const QString& formatStr = "yyyy-MM-dd HH:mm:ss");
    static QString GetStandardDate(const QString& fDate);
    /// The span in a unit, with years of 365 days and 12 equal months. `IsDeal` makes a negative
    /// span 0.
    static double DateDiff(EnumDateCompare howtocompare, const QDateTime& startDate,
                           const QDateTime& endDate, bool IsDeal);
    /// The whole seconds since `Sec` seconds after `Time`, clamped to 32 bits.
    static int StrDateDiffSeconds(const QString& Time, int Sec);
    /// These two do the same in their units, and give 1 for an absent or empty text.
    static int StrDateDiffMinutes(const QString& time, int minutes);
    static int StrDateDiffHours(const QString& time, int hours);
    /// The whole seconds from 1970-01-01 00:00:00 to the date's reading, whatever its zone.
    static qint64 ConvertToUnixTimestamp(const QDateTime& date);
    /// Raises std::overflow_error beyond 596 hours.
    static int HourToMillisecond(int hour);
    /// The English month names.
    static QStringList Monthes();

    // ---- Sizes, names and files (UtilsFiles.cpp) ----

    /// Whole units: "1024Bytes", "1K", "3M", "1G".
    static QString FormatBytesStr(int bytes);
    /// Two decimals: "1,023.00 Bytes", "1.50 KB"; but "0 Bytes".
    static QString ConvertFileSize(qint64 bytes);
    /// What follows the last "." of the trimmed name; all of it without one.
    static QString GetFileExtName(const QString& filename);
    /// Puts `Tail` in front of the last ".", if there is one.
    static QString AddFileLastStr(const QString& FileName, const QString& Tail);
    /// What follows the last "/" of an address, without the query; "" for an absent one.
    static QString GetFilename(const QString& url);
    /// Shortens a base name of more than `charnum` characters to its two ends with `repstring`
    /// between them. Raises for a name without an extension.
    static QString ConvertSimpleFileName(const QString& fullname, const QString& repstring,
                                         int leftnum, int rightnum, int charnum);
    static bool FileExists(const QString& filename);
    /// These two create the folders up to the last "/" or "\", and say whether they exist then.
    static bool CreateDir(const QString& name);
    static bool MakeSureDirectoryPathExists(const QString& name);
    /// Copies a file; false when the destination exists and may not be overwritten. Raises
    /// FileNotFoundError, or std::runtime_error with the destination untouched.
    static bool BackupFile(const QString& sourceFileName, const QString& destFileName,
                           bool overwrite = true);
    /// Puts a backup in the target's place, after saving the target as `backupTargetFileName` when
    /// that is given. Raises like `BackupFile`.
    static bool RestoreFile(const QString& backupFileName, const QString& targetFileName,
                            const QString& backupTargetFileName = {});
    /// The full paths of the folder's ".htm" files that fail `IsUTF8`, followed by one "" if any.
    static QStringList FindNoUTF8File(const QString& Path);
    /// Whether the rest of the stream is shaped like UTF-8 and is more than plain ASCII.
    static bool IsUTF8(QIODevice& sbInputStream);

    // ---- HTML (UtilsHtml.cpp) ----
    // For tidying trusted text. Nothing here escapes its arguments or parses HTML, so none of it
    // is a protection against an attacker.

    /// Matches CR LF.
    static const Pattern& RegexBr();
    /// Line breaks become "<br />"; "" for an absent text.
    static QString StrFormat(const QString& str);
    /// Lines become paragraphs; "" for an absent text.
    static QString StrFormatPtag(const QString& str);
    /// Copies of " &nbsp;&nbsp;".
    static QString GetSpacesString(int spacesCount);
    /// Addresses become links that open a new window.
    static QString TextAddLink(const QString& text);
    /// Makes a link of each word in a list of "word|address" entries.
    static QString AddConLinkList(const QString& source, const QStringList& links);
    /// The title cut to a width of `titleNum` and styled; an absent or empty one stays as it is.
    static QString GetColorTitle(const QString& title, const QString& color, bool isB, bool isI,
                                 int titleNum, const QString& tail);
    /// Replaces every match of the pattern `keywords`, ignoring case, by `keywords` itself in a
    /// font element. The text stays as it is when either is absent or empty.
    static QString HightLightStr(const QString& str, const QString& keywords, const QString& color,
                                 bool isB, int size);
    /// Wraps the text in a CDATA section.
    static QString StrSaveToXml(const QString& Str);
    /// Unwraps a CDATA section; "" for a text without one.
    static QString StrGetFromXml(const QString& Str);
    /// A script of one document.writeln call a line, each indented by `blank`.
    static QString HtmlToJs(const QString& str, const QString& blank = "");
    /// Removes all tags and "&nbsp;".
    static QString RemoveHtml(const QString& content);
    /// Removes the tags whose names do not begin with br, p or img.
    static QString GetTextFromHTML(const QString& HTML);
    /// Removes everything from the first opening to the last closing tag. `tag` is a pattern.
    static QString RemoveHtmlTag(const QString& html, const QString& tag);
    /// Removes opening and closing tags but keeps their content. `tag` is a pattern.
    static QString FilterHtmlTag(const QString& html, const QString& tag);
    /// Removes the white space between tags, and each CR LF with the white space after it.
    static QString CompressHtml(const QString& Html);
    /// The double-quoted src attributes that name pictures.
    static QStringList GetContentImgList(const QString& content);
    /// Turns "a[1],b,c[2]" into "a,c,": pieces without brackets are dropped. "" for an absent text.
    static QString RemoveBracket(const QString& str);
    /// Removes every CR LF.
    static QString ClearBR(const QString& str);
    /// Every CR LF becomes a blank.
    static QString RemoveLine(const QString& content);

    // ---- Escaping and filtering (UtilsEscaping.cpp) ----
    // The SQL and HTML filters catch accidents and are no protection against an attacker: bind
    // SQL parameters, and show outside text as plain text.

    /// Puts a backslash before backslashes and both kinds of quote.
    static QString ReplaceStrToScript(const QString& str);
    /// Escapes the text to stand between the quotes of a JSON string.
    static QString JsonCharFilter(const QString& sourceStr);
    /// Writes "," as "&def", "'" as "&dot" and ";" as "&dec".
    static QString EncodeHtml(const QString& strHtml);
    /// Doubles apostrophes; "" for an absent text.
    static QString ChkSQL(const QString& str);
    /// The text as it is; "" for an absent one.
    static QString mashSQL(const QString& str);
    /// Keeps only word characters, ".", "@" and "-".
    static QString CleanInput(const QString& strIn);
    /// Replaces a literal text. In the replacement, "$0" is what was found and "$$" a dollar sign.
    static QString ReplaceString(const QString& SourceString, const QString& SearchString,
                                 const QString& ReplaceString, bool IsCaseInsensetive);
    /// Applies a list of "word|replacement" entries in order.
    static QString ReplaceWordList(const QString& source, const QStringList& sms);
    /// Applies lines of "word=replacement", separated by CR LF, in order.
    static QString StrFilter(const QString& str, const QString& bantext);
    /// Turns full-width forms into ASCII.
    static QString SBCCaseToNumberic(const QString& SBCCase);
    /// `ChkSQL`, but raises std::invalid_argument for a text with an SQL statement word or a call
    /// of char, mid or chr.
    static QString RemoveUnsafeSqlStr(const QString& sInput);
    /// `RemoveUnsafeSqlStr`, then misspells event attributes and the names of active elements.
    static QString RemoveUnsafeHtml(const QString& content);
    /// Both filters in turn, so that one apostrophe becomes four.
    static QString RemoveUnsafeStr(const QString& input);
};

} // namespace orbicard::Brisma::inline Utility
