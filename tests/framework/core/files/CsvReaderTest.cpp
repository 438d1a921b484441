/*
 * Checks which character each separator choice gives, and that a reader which has read nothing
 * reports no lines.
 */
#include "framework/core/files/CsvReader.h"

#include <gtest/gtest.h>

#include <string>

using Maldrek::Data::CsvReader;

TEST(CsvReaderTest, TheSeparatorIsTheOneChosenAndNoLineIsRead)
{
    EXPECT_EQ(CsvReader(CsvReader::EFieldSeparator::eComma).GetSeparatorField(), ',');
    EXPECT_EQ(CsvReader(CsvReader::EFieldSeparator::ePoint).GetSeparatorField(), '.');
    EXPECT_EQ(CsvReader(CsvReader::EFieldSeparator::eDoublePoint).GetSeparatorField(), ':');

    const CsvReader reader(CsvReader::EFieldSeparator::eComma);
    std::optional<std::vector<std::string>> rows;
    // The optional starts empty; parsing must fill it with an empty list, even though ten lines
    // are asked for.
    reader.ParseInto(rows, 0, 10);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    EXPECT_EQ(reader.LineCount(), 0);
}
