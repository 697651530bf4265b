/*
 * Checks the conversions between text and values: numbers, dates, clock times, fields, flags and
 * code page bytes. Larger sets of cases stand in a table of input and expected result that one
 * loop walks through, usually naming the input when a row fails. No test here uses a fixture or
 * leaves anything behind for another, so a new case needs nothing more than a new row.
 */
#include "core/files/code_page.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "support/folder_test.h"

#include <iomanip>

namespace volley {
namespace {

TEST(Numbers, TheLeadingNumberEndsAtTheFirstStranger)
{
    // Blanks are skipped even between digits, so "1 2" reads as 12. A second point or a comma ends
    // the number, and an exponent counts only with digits after it: "2e" gives 2. The last text is
    // split in two because a hex escape takes in all hex digits that follow, and would swallow the
    // 4.
    const std::pair<const char*, double> cases[] = {
        {"", 0},
        {"abc", 0},
        {"7", 7},
        {" 12 kills", 12},
        {"  12 kills", 12},
        {"1 2", 12},
        {"1  2 3", 123},
        {"-.25", -.25},
        {"+3.", 3},
        {"1.5.2", 1.5},
        {"1,5", 1},
        {"1E-05", 1e-5},
        {"2e", 2},
        {"1.234568E+07", 12345680},
        {"3 East", 3},
        {"-", 0},
        {"1e-999", 0},
        {"E5", 0},
        {"\xE9"
         "4",
         0},
    };
    for (const auto& [text, number] : cases) {
        // Both overloads have to agree on every row, the one for UTF-16 text and the one for
        // bytes.
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(text)), number) << text;
        EXPECT_DOUBLE_EQ(LeadingNumber(std::string_view(text)), number) << text;
    }
    // 1e999 is beyond the range of a double, yet the single made from it must be finite.
    EXPECT_TRUE(std::isfinite(Single(LeadingNumber(u"1e999"))));
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour)
{
    // Only a tie looks at the neighbour: 2.5 goes down to 2 and 3.5 up to 4, but 2.51 is 3. 1e30
    // does not fit an int and is held at INT_MAX.
    for (const auto& [value, whole] : {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}})
        EXPECT_EQ(WholeNumber(value), whole) << value;
}

TEST(Numbers, TheShortFormHasSevenDigitsAndNoLeadingZero)
{
    // Seven digits are the limit before the exponent form takes over: 1234567.8 still rounds to
    // 1234568, while 12345678 has eight and becomes 1.234568E+07. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},
        {-0.F, "0"},
        {120, "120"},
        {-3, "-3"},
        {.5F, ".5"},
        {-.25F, "-.25"},
        {1.F / 3, ".3333333"},
        {.0001F, ".0001"},
        {.00001F, "1E-05"},
        {1234567.8F, "1234568"},
        {12345678, "1.234568E+07"},
        {1e7F, "1E+07"},
        {2.1F, "2.1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShortNumber(value), text);
    // The argument type sets the precision: a double shows fifteen digits where a float shows
    // seven.
    EXPECT_EQ(ShortNumber(1. / 3), ".333333333333333");
    // A positive number gets a blank where the minus sign would stand.
    EXPECT_EQ(SignedNumber(.5F), " .5");
    EXPECT_EQ(SignedNumber(-5), "-5");
}

TEST(Numbers, DigitPatterns)
{
    // A 0 forces a digit and a # does not, so a third is ".33" in "##.##". The point stays even
    // with nothing after it, as in "2.". Halves go away from zero here, unlike in WholeNumber: 2.5
    // gives 3. A value that rounds to zero drops its minus, and digits before the point are never
    // cut to the pattern's length.
    const std::tuple<float, const char*, const char*> cases[] = {
        {3.5F, "##.##", "3.5"},      {2, "##.##", "2."},          {1.F / 3, "##.##", ".33"},
        {0, "#####0.000", "0.000"},  {.4F, "######.000", ".400"}, {12.3456F, "#####0.000", "12.346"},
        {2.5F, "####0", "3"},        {.4F, "####0", "0"},         {.5F, "####0", "1"},
        {-.4F, "####0", "0"},        {-.0004F, "0.000", "0.000"}, {-.25F, "0.0", "-0.3"},
        {99.996F, "#.00", "100.00"}, {1234567, "##0", "1234567"}, {.0625F, "0.000", "0.063"},
        {.00004F, "#.00", ".00"},    {100.2F, "##0", "100"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatDigits(value, pattern), text) << value << " in " << pattern;
}

TEST(Numbers, ASingleIsRoundedOnceFromTheValueItHolds)
{
    const auto below = [](float value) { return std::nextafter(value, 0.F); };
    // Doubling the value gives a target farther from zero for either sign, so the step is always
    // outward.
    const auto above = [](float value) { return std::nextafter(value, 2 * value); };
    // The result follows from the value the float holds, not from the decimal typed. 1.005F is
    // held slightly below 1.005 and gives "1.00"; 19.5625F is held exactly, so it is a true tie
    // and goes up to 19.563, while its lower neighbour gives 19.562.
    const std::tuple<float, const char*, const char*> cases[] = {
        // Percentages times 100, and every stat's whole number.
        {19.505494F, "#####0.000", "19.505"},
        {below(19.5625F), "#####0.000", "19.562"},
        {19.5625F, "#####0.000", "19.563"},
        {above(19.5625F), "#####0.000", "19.563"},
        {below(2.5F), "####0", "2"},
        {2.5F, "####0", "3"},
        {-2.5F, "####0", "-3"},
        {above(2.5F), "####0", "3"},
        // Percentages as fractions, averages, and counts with a fraction.
        {13.949495F, "#####0.000", "13.949"},
        {below(.0625F), "#####0.000", "0.062"},
        {.0625F, "#####0.000", "0.063"},
        {above(.0625F), "######.000", ".063"},
        {below(.1875F), "######.000", ".187"},
        {.1875F, "######.000", ".188"},
        {-.1875F, "#####0.000", "-0.188"},
        {1.005F, "#.00", "1.00"},
        {.005F, "#.00", ".00"},
        {123456789, "####0", "123456792"},
    };
    // Nine digits tell any two floats apart; the default six would print a tie and its neighbours
    // alike.
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatDigits(value, pattern), text) << std::setprecision(9) << value << " in " << pattern;

    // A quotient of counts stands for the fraction: 29 / 200 is the half that a double only comes near.
    EXPECT_EQ(FormatDigits(29. / 200, "##.##"), ".15");
}

TEST(Dates, MonthComesFirstOnTheRealCalendar)
{
    // Two-digit years fall in both centuries: 00 is 2000, a leap year, and 50 is 1950.
    EXPECT_EQ(ParseDate("02/29/00"), QDate(2000, 2, 29));
    EXPECT_EQ(ParseDate(" 1-2-50 "), QDate(1950, 1, 2));
    EXPECT_EQ(ParseDate("12/27/2049"), QDate(2049, 12, 27));
    for (const char* text : {"", "02/29/01", "13/01/20", "10/14", "1/2/345", "soon"})
        EXPECT_FALSE(ParseDate(text)) << text;
    EXPECT_EQ(DateText({2003, 1, 4}), "01/04/03");
    EXPECT_EQ(DateStamp({2003, 1, 4}), "01-04-2003");
    EXPECT_EQ(WeekdayName({2003, 10, 14}), "Tuesday");
}

TEST(Dates, ClockTimes)
{
    // Seconds are dropped, not rounded: 18:30:59 is 6:30 PM. A date ahead of the time is passed
    // over.
    const std::pair<const char*, const char*> cases[] = {
        {"6:05 PM", "6:05 PM"}, {"18:30:59", "6:30 PM"}, {"12 am", "12:00 AM"},
        {"12:15p", "12:15 PM"}, {"0:00", "12:00 AM"},    {"1/2/03 9:00 AM", "9:00 AM"},
    };
    for (const auto& [typed, text] : cases)
        EXPECT_EQ(TimeText(ParseTime(typed).value_or(QTime())), text);
    // A bare 6 is refused, although an hour with am or pm and no minutes is accepted above.
    for (const char* text : {"", "6", "6:60 PM", "24:00", "noon"})
        EXPECT_FALSE(ParseTime(text)) << text;
}

TEST(Fields, NoBreakOrSeparatorSurvivesInAField)
{
    // CR LF counts as one break, but two LF in a row count as two.
    EXPECT_EQ(EncodeBreaks("a\r\nb\rc\n\nd"), "a<CF>b<CF>c<CF><CF>d");
    EXPECT_EQ(DecodeBreaks("a<CF>b"), "a\nb");
    EXPECT_EQ(FieldText("a|b~c\r\nd"), "abc d");
    // The row is filled up with empty fields to the count asked for.
    EXPECT_EQ(SplitFields("a|b", u'|', 3), (QStringList{"a", "b", ""}));
    // CR LF ends "a", the lone CR ends an empty line, and the final LF ends "b" without adding
    // another line.
    EXPECT_EQ(SplitLines("a\r\n\rb\n"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(TrimBlanks("  \ta "), "\ta");
}

TEST(Fields, OnAndOff)
{
    for (const char* on : {"True", "TRUE", "-1", " 1"})
        EXPECT_TRUE(ParseFlag(on)) << on;
    for (const char* off : {"False", "0", "", "yes"})
        EXPECT_FALSE(ParseFlag(off)) << off;
}

// The 27 characters that the code page has in place of control codes 0x80 to 0x9F; the other five stand for themselves.
TEST(CodePage, EachCharacterOf0x80To0x9FGoesBothWays)
{
    const std::pair<unsigned char, char16_t> characters[] = {
        {0x80, u'€'}, {0x82, u'‚'}, {0x83, u'ƒ'}, {0x84, u'„'}, {0x85, u'…'}, {0x86, u'†'}, {0x87, u'‡'},
        {0x88, u'ˆ'}, {0x89, u'‰'}, {0x8A, u'Š'}, {0x8B, u'‹'}, {0x8C, u'Œ'}, {0x8E, u'Ž'}, {0x91, u'‘'},
        {0x92, u'’'}, {0x93, u'“'}, {0x94, u'”'}, {0x95, u'•'}, {0x96, u'–'}, {0x97, u'—'}, {0x98, u'˜'},
        {0x99, u'™'}, {0x9A, u'š'}, {0x9B, u'›'}, {0x9C, u'œ'}, {0x9E, u'ž'}, {0x9F, u'Ÿ'}};
    for (const auto& [byte, character] : characters) {
        const char stored = static_cast<char>(byte);
        EXPECT_EQ(Decode({&stored, 1}), QChar(character)) << int(byte);
        EXPECT_EQ(Encode(QString(QChar(character))), QByteArray(1, stored)) << int(byte);
        // The byte already means another character, so this control code would not come back as
        // itself.
        EXPECT_FALSE(IsStorable(QChar(byte))) << "the control code " << int(byte);
    }
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const char stored = static_cast<char>(byte);
        EXPECT_EQ(Decode({&stored, 1}), QChar(byte)) << int(byte);
        EXPECT_EQ(Encode(QString(QChar(byte))), QByteArray(1, stored)) << int(byte);
    }
}

} // namespace
} // namespace volley
