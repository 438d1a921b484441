/*
 * Checks the exact form in which prefs variables store their values, and what they load from
 * well-formed and malformed data. Components of vectors and colours are joined by ":", and every
 * array or list cell is followed by "|". The helpers write through one short-lived variable and
 * read through another, whose destructors free the shared key between steps. Unreadable numbers
 * are counted through the log, which therefore has to be cleared between checks. The last tests
 * repeat the decimal checks under C++ and C locales with a decimal comma.
 */
#include "engine/storage/PreferenceStore.h"
#include "framework/core/prefs/PrefsData.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

using namespace Maldrek::Data;
using Engine::Color;
using Engine::Preferences;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Shared by nearly every test here, so two variables using it must not be alive at once, or the
// second holds its zero value and logs errors.
constexpr const char* key = "Key";

class StoredValueEncodingTest : public FrameworkTest
{
protected:
    StoredValueEncodingTest() { StartFrameworkWithLog(); }

    /// Writes the value through a variable of that kind, and gives the text stored.
    template <typename Variable, typename T>
    static std::string WrittenText(const T& value)
    {
        Variable variable(key, {});
        // Replaces whatever the constructor loaded, so text left by an earlier call does not reach
        // the result.
        variable.value = value;
        variable.Apply();
        return Preferences::GetString(key);
    }

    /// The value that a new variable of that kind loads.
    template <typename Variable>
    static auto ReadBack()
    {
        // The value is returned by copy and the variable dies here, which leaves the key free for
        // the next call.
        const Variable variable(key, {});
        return variable.value;
    }

    /// An array written as `text`, and read back as the same cells.
    template <typename Array, typename T>
    static void ExpectArrayText(const std::vector<T>& cells, const std::string& text)
    {
        SCOPED_TRACE(text);
        {
            // Text left by an earlier call would otherwise win over the cells given as the
            // default.
            Preferences::DeleteKey(key);
            Array written(key, cells);
            written.Apply();
        }
        EXPECT_EQ(Preferences::GetString(key), text);

        // With no default, the cells can only come from the stored text. The block above has
        // ended, so the name is free again.
        const Array read(key, std::nullopt);
        EXPECT_EQ(read.array, cells);
    }

    /// The error that an unreadable number gives, exactly once for what was read since the last call.
    static void ExpectOneNumberError()
    {
        const auto errors = Errors();
        // Guards the access to errors[0] below. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("<PrefsData>Unable to read ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("[NotANumber]"), std::string::npos) << errors[0];
        ClearLog();
    }
};

/// Sets the global C++ locale, the one that streams take, for the length of a test.
class LocaleScope
{
public:
    // std::locale::global returns the locale it replaces, so one call both saves the old one and
    // sets the new.
    explicit LocaleScope(const std::locale& locale) : previous(std::locale::global(locale)) {}
    ~LocaleScope() { std::locale::global(previous); }

    // A copy would restore the old locale a second time, perhaps in the middle of another scope.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::locale previous;
};

// Changes only the decimal point; digit grouping keeps the base facet's default, which is none.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

/// Sets the C locale, the one that printf and strtod follow, to one with a decimal comma, if this machine has one.
/// (Named C++ locales are not used: glibc leaks a little for each, which the leak checker reports.)
class CommaCLocaleScope
{
public:
    // A null name only asks for the current locale. The text is copied because a later setlocale
    // call may overwrite it.
    CommaCLocaleScope() : previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        {
            // Null means that this name is not available and that the locale is unchanged, so the
            // next name can be tried.
            if (std::setlocale(LC_ALL, name) != nullptr)
            {
                installed = true;
                return;
            }
        }
    }
    // If no name was found, this just sets the locale that is already in force.
    ~CommaCLocaleScope() { std::setlocale(LC_ALL, previous.c_str()); }

    CommaCLocaleScope(const CommaCLocaleScope&) = delete;
    CommaCLocaleScope& operator=(const CommaCLocaleScope&) = delete;

    bool Installed() const { return installed; }

private:
    std::string previous;
    bool installed = false;
};

// Writes and reads fractions under whatever locale the caller has set. It needs both names free,
// and a started framework.
void ExpectPointDecimals()
{
    PrefsListFloat floats(key, std::vector{0.5f, 1.5e-6f});
    floats.Apply();
    EXPECT_EQ(Preferences::GetString(key), "0.5|1.5E-06|");
    // The variable lives until the end of the function, so the key must be released by hand before
    // the next one loads it.
    floats.Release();

    const PrefsListFloat read(key, std::nullopt);
    EXPECT_EQ(read.list, (std::vector{0.5f, 1.5e-6f}));

    PrefsVector2 vector("Vector", Vector2{0.25f, -1.5f});
    vector.Apply();
    EXPECT_EQ(Preferences::GetString("Vector"), "0.25:-1.5");
}
} // namespace

TEST_F(StoredValueEncodingTest, FloatsUseSevenSignificantDigitsInTheGeneralForm)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // The cases surround the points where the form changes. 9999999 stays plain while 1e7 becomes
    // 1E+07, and 0.00001 stays plain while 9.99999E-06 takes an exponent. 12345678 has eight
    // digits, so it is rounded to 1.234568E+07.
    for (const auto [value, text] : {
             Case{0.1f, "0.1"},
             Case{1.0f / 3, "0.3333333"},
             Case{2.5f, "2.5"},
             Case{3, "3"},
             Case{-0.25f, "-0.25"},
             Case{0, "0"},
             Case{123456.7f, "123456.7"},
             Case{9999999, "9999999"},
             Case{1e7f, "1E+07"},
             Case{12345678, "1.234568E+07"},
             Case{3.4e38f, "3.4E+38"},
             Case{1e-5f, "0.00001"}, // just below 1e-5 as a float, and rounded up to it
             Case{1.234567e-5f, "0.00001234567"},
             Case{9.99999e-6f, "9.99999E-06"},
             Case{-1.5e-6f, "-1.5E-06"},
             Case{1e-30f, "1E-30"},
         })
    {
        SCOPED_TRACE(text);
        // The number travels as the x of a vector because vectors are stored as text, while a lone
        // float uses the store's float kind. The ":0" is y.
        const std::string written = WrittenText<PrefsVector2>(Vector2{value, 0});
        EXPECT_EQ(written, std::string(text) + ":0");

        // Seven digits do not always restore the same float: 12345678 comes back as 12345680, two
        // float steps away. EXPECT_FLOAT_EQ allows four.
        EXPECT_FLOAT_EQ(ReadBack<PrefsVector2>().x, value);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoredValueEncodingTest, ScalarsUseTheStoreKindOfTheirType)
{
    PrefsBool flag("Flag", true);
    PrefsInt level("Level", -3);
    PrefsFloat time("Time", 0.1f);
    PrefsString name("Name", "a|b:c");

    PrefsData::SaveAll();

    EXPECT_EQ(Preferences::GetInt("Flag"), 1);
    EXPECT_EQ(Preferences::GetInt("Level"), -3);
    EXPECT_EQ(Preferences::GetFloat("Time"), 0.1f);
    // Asking for text gives the fallback, which shows that the float is not stored as text.
    EXPECT_EQ(Preferences::GetString("Time", "not text"), "not text");
    // A single string is stored as it is; the separators mean something only in arrays and lists.
    EXPECT_EQ(Preferences::GetString("Name"), "a|b:c");
}

TEST_F(StoredValueEncodingTest, LongsVectorsAndColoursAreText)
{
    struct LongCase
    {
        std::int64_t value;
        const char* text;
    };
    // 5000000000 does not fit in 32 bits, and the two limits show that the whole 64-bit range
    // survives.
    for (const auto [value, text] : {LongCase{5'000'000'000, "5000000000"}, LongCase{-1, "-1"},
                                     LongCase{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
                                     LongCase{std::numeric_limits<std::int64_t>::max(), "9223372036854775807"}})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(WrittenText<PrefsLong>(value), text);
        EXPECT_EQ(ReadBack<PrefsLong>(), value);
    }

    EXPECT_EQ(WrittenText<PrefsVector3>(Vector3{0.5f, -1, 3}), "0.5:-1:3");
    EXPECT_EQ(ReadBack<PrefsVector3>(), (Vector3{0.5f, -1, 3}));

    EXPECT_EQ(WrittenText<PrefsColor>(Color{1, 1, 1, 0.5f}), "1:1:1:0.5");
    EXPECT_EQ(WrittenText<PrefsColor>(Color{0.2f, 0.4f, 0.6f, 1}), "0.2:0.4:0.6:1");
    EXPECT_EQ(ReadBack<PrefsColor>(), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(StoredValueEncodingTest, ArraysFollowEveryCellWithTheSeparator)
{
    ExpectArrayText<PrefsArrayInt>(std::vector{3, -1, 20}, "3|-1|20|");
    ExpectArrayText<PrefsArrayInt>(std::vector<int>(), "");
    ExpectArrayText<PrefsArrayBool>(std::vector{true, false}, "1|0|");
    ExpectArrayText<PrefsArrayLong>(std::vector<std::int64_t>{5'000'000'000}, "5000000000|");
    ExpectArrayText<PrefsArrayString>(std::vector<std::string>{"a", "b"}, "a|b|");
    // An empty cell still gets its separator, so an array of one empty string, "|", stays distinct
    // from an array with no cells, "".
    ExpectArrayText<PrefsArrayString>(std::vector<std::string>{"", "x"}, "|x|");
    ExpectArrayText<PrefsArrayString>(std::vector<std::string>{""}, "|");
    ExpectArrayText<PrefsArrayFloat>(std::vector{0.5f, 1.5e-6f}, "0.5|1.5E-06|");
    ExpectArrayText<PrefsArrayVector2>(std::vector{Vector2{1, 2}, Vector2{0.5f, 0}}, "1:2|0.5:0|");
    ExpectArrayText<PrefsArrayVector3>(std::vector{Vector3{1, -2, 0.5f}}, "1:-2:0.5|");
    ExpectArrayText<PrefsArrayColor>(std::vector{Color{0.2f, 0.4f, 0.6f, 1}}, "0.2:0.4:0.6:1|");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoredValueEncodingTest, ListsAndArraysReadEachOthersText)
{
    {
        PrefsListVector2 list(key, std::vector{Vector2{1, 2}});
        list.Apply();
    }
    PrefsArrayVector2 array(key, std::nullopt);
    // Parentheses inside the braces keep the comma from splitting the macro's arguments.
    EXPECT_EQ(array.array, std::vector{Vector2(1, 2)});

    array.array = std::vector{Vector2{3, 4}};
    array.Apply();
    // The array stays in scope, so it has to give up the key before the list below can load it.
    array.Release();
    const PrefsListVector2 list(key, std::nullopt);
    EXPECT_EQ(list.list, std::vector{Vector2(3, 4)});
}

TEST_F(StoredValueEncodingTest, StoredTextDropsOnlyOneEmptyPieceAtTheEnd)
{
    struct Case
    {
        const char* stored;
        std::vector<std::string> cells;
    };
    // Text is split at each separator, then one empty last piece is dropped. "a|b||" splits into
    // a, b and two empty pieces and keeps one of them, while "a|b" ends in a real piece and loses
    // nothing.
    for (const auto& [stored, cells] : {
             Case{"", {}},
             Case{"|", {""}},
             Case{"|x|", {"", "x"}},
             Case{"a|b", {"a", "b"}},
             Case{"a||b|", {"a", "", "b"}},
             Case{"a|b||", {"a", "b", ""}},
         })
    {
        SCOPED_TRACE(stored);
        Preferences::SetString(key, stored);

        const PrefsListString list(key, std::nullopt);

        EXPECT_EQ(list.list, cells);
    }
}

TEST_F(StoredValueEncodingTest, WrongNumberOfComponentsReadsAsZeroWithoutAMessage)
{
    // A wrong count discards the whole value: "1:2" gives (0, 0, 0), not (1, 2, 0).
    Preferences::SetString(key, "1:2");
    EXPECT_EQ(ReadBack<PrefsVector3>(), Engine::Vector3Zero);

    Preferences::SetString(key, "1:1:1");
    EXPECT_EQ(ReadBack<PrefsColor>(), Color::Clear);

    Preferences::SetString(key, "1:2:3");
    EXPECT_EQ(ReadBack<PrefsVector2>(), Engine::Vector2Zero);

    // In a list only the cell with the wrong count becomes zero; its neighbours keep their values.
    Preferences::SetString(key, "1:2:3|1:2|");
    const PrefsListVector3 cells(key, std::nullopt);
    EXPECT_EQ(cells.list, (std::vector{Vector3{1, 2, 3}, Engine::Vector3Zero}));

    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoredValueEncodingTest, PieceThatIsNotANumberReadsAsZeroWithAnError)
{
    struct IntCase
    {
        const char* stored;
        std::vector<int> cells;
    };
    // Each text has one bad piece: a word, nothing at all, a number above the int limit of
    // 2147483647, a leading space, and a fraction. That cell becomes 0 and keeps its place, so the
    // others do not shift.
    for (const auto& [stored, cells] : {
             IntCase{"1|x|3|", {1, 0, 3}},
             IntCase{"1||3|", {1, 0, 3}},
             IntCase{"3000000000|", {0}},
             IntCase{" 7|", {0}},
             IntCase{"7.5|", {0}},
         })
    {
        SCOPED_TRACE(stored);
        Preferences::SetString(key, stored);
        EXPECT_EQ(PrefsListInt(key, std::nullopt).list, cells);
        ExpectOneNumberError();
    }

    // The comma is no decimal point, and the piece is not cut short to 1 either.
    Preferences::SetString(key, "0.5|1,5|");
    EXPECT_EQ(PrefsListFloat(key, std::nullopt).list, (std::vector{0.5f, 0.0f}));
    ExpectOneNumberError();

    Preferences::SetString(key, "1|yes|");
    EXPECT_EQ(PrefsListBool(key, std::nullopt).list, (std::vector{true, false}));
    ExpectOneNumberError();

    // A number must fill its whole piece, so this gives 0 and not 12.
    Preferences::SetString(key, "12ab");
    EXPECT_EQ(ReadBack<PrefsLong>(), 0);
    ExpectOneNumberError();

    // Here the count is right, so only the unreadable component becomes zero and x keeps its 1.
    Preferences::SetString(key, "1:y");
    EXPECT_EQ(ReadBack<PrefsVector2>(), (Vector2{1, 0}));
    ExpectOneNumberError();
}

TEST_F(StoredValueEncodingTest, NumberUnderAKeyOfAnotherKindReadsAsZeroWithAnError)
{
    // The text looks like a number, but scalars of these kinds do not parse text, so 7 is not
    // found.
    Preferences::SetString(key, "7");

    EXPECT_EQ(ReadBack<PrefsInt>(), 0);
    ExpectOneNumberError();
    EXPECT_EQ(ReadBack<PrefsFloat>(), 0);
    ExpectOneNumberError();
    EXPECT_FALSE(ReadBack<PrefsBool>());
    ExpectOneNumberError();

    // A stored float is not truncated to 2 for an int variable.
    Preferences::SetFloat(key, 2.5f);
    EXPECT_EQ(ReadBack<PrefsInt>(), 0);
    ExpectOneNumberError();
}

TEST_F(StoredValueEncodingTest, StoredZeroAndIntegersForFloatsReadWithoutAnError)
{
    Preferences::SetInt(key, 0);
    EXPECT_EQ(ReadBack<PrefsInt>(), 0);
    EXPECT_FALSE(ReadBack<PrefsBool>());
    EXPECT_EQ(ReadBack<PrefsFloat>(), 0);

    // An integer does convert for a float variable, unlike a float for an int variable.
    Preferences::SetInt(key, 3);
    EXPECT_EQ(ReadBack<PrefsFloat>(), 3);

    Preferences::SetFloat(key, 0);
    EXPECT_EQ(ReadBack<PrefsFloat>(), 0);

    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoredValueEncodingTest, NumbersUseAPointUnderALocaleWithADecimalComma)
{
    // The locale owns its facets.
    const LocaleScope comma(std::locale(std::locale::classic(), new CommaDecimal));

    ExpectPointDecimals();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoredValueEncodingTest, NumbersUseAPointUnderAnInstalledCommaLocale)
{
    const CommaCLocaleScope comma;
    // Without such a locale the check would pass and prove nothing, so the test is reported as
    // skipped.
    if (!comma.Installed())
        GTEST_SKIP() << "no locale with a decimal comma is installed";

    ExpectPointDecimals();
    EXPECT_TRUE(Errors().empty());
}
