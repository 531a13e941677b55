#pragma once

#include "support/Printers.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <source_location>

namespace orbicard::Brisma {

inline const QString absent;
inline const QString loneSurrogate(QChar(0xD83D));

/// One row of a table of results; a failure names the row's own line.
struct TextCase {
    TextCase(QString actual, QString expected,
             std::source_location row = std::source_location::current())
        : actual(std::move(actual)), expected(std::move(expected)), row(row)
    {
    }

    QString actual;
    QString expected;
    std::source_location row;
};

/// Unlike QString's own comparison, this tells an absent text from an empty one.
inline void expectTexts(std::initializer_list<TextCase> cases)
{
    for (const auto& [actual, expected, row] : cases) {
        const testing::ScopedTrace trace(row.file_name(), static_cast<int>(row.line()), "row");
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(actual.isNull(), expected.isNull());
    }
}

template <typename Test>
void expectVerdicts(Test passes, const QStringList& accepted, const QStringList& refused)
{
    for (const QString& text : accepted)
        EXPECT_TRUE(passes(text)) << text.toStdString();
    for (const QString& text : refused)
        EXPECT_FALSE(passes(text)) << text.toStdString();
}

} // namespace orbicard::Brisma
