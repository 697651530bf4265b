// Numbers read from text and written as text, the same in every locale.
#pragma once

#include <QString>

#include <string_view>

namespace volley {

/// The number that `text` starts with: sign, digits, one point, exponent. Blanks before and among the digits are
/// skipped; a text without a number reads as 0. The result is always finite.
double LeadingNumber(QStringView text);
double LeadingNumber(std::string_view text);

/// Rounds to the nearest whole number, a half to its even neighbour. Values beyond an int stop at its limits.
int WholeNumber(double value);
int WholeNumber(QStringView text);

/// `value` as a stat holds it: single precision, stopping at the largest such number.
float Single(double value);

/// The shortest text of at most seven digits (fifteen for a double): "12", "-3", ".5", "1.234568E+07".
QString ShortNumber(float value);
QString ShortNumber(double value);
QString ShortNumber(int value);

/// The short number with its sign position, which is a blank when the number is not negative: " 12", "-3", " .5".
template <typename Number>
QString SignedNumber(Number value)
{
    return value < 0 ? ShortNumber(value) : u' ' + ShortNumber(value);
}

/// `value` in a digit pattern such as "##.##" or "#####0.000": "0" is a digit always shown, "#" one shown when it is
/// significant. The whole part is never cut, a half rounds away from zero, and no result reads "-0".
/// A single, as stats are stored, is rounded once from the exact value it holds, so a value a hair below a half is
/// rounded down. A double is taken to fifteen digits first: it is a quotient of counts, and so 29 / 200 is the half
/// that it stands for.
QString FormatDigits(float value, std::string_view pattern);
QString FormatDigits(double value, std::string_view pattern);

} // namespace volley
