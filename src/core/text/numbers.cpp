/*
 * Reads and writes numbers without regard to a locale. On the way in, Scanner picks out the
 * characters of a number and ReadNumber hands them to from_chars as plain ASCII. On the way out,
 * Decimal holds the digits and the place of the point, and Shortest or InPattern lays them out as
 * text. Halves are rounded on those decimal digits, so that they can go away from zero.
 */
#include "core/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace volley {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

/// Walks a text of either width, passing over blanks.
template <typename Text>
class Scanner {
public:
    explicit Scanner(Text text) : text_(text) {}

    /// Takes the next character if it is one of `wanted`; 0 if it is not.
    char Take(std::string_view wanted)
    {
        // Blanks are passed over before each character, so "1 234" reads as 1234 and "- 5" as -5.
        while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t'))
            text_.remove_prefix(1);
        if (text_.empty() || std::ranges::find(wanted, text_.front()) == wanted.end())
            return 0;
        const auto taken = static_cast<char>(text_.front());
        text_.remove_prefix(1);
        return taken;
    }

    std::string TakeDigits()
    {
        std::string digits;
        while (const char digit = Take("0123456789"))
            digits += digit;
        return digits;
    }

private:
    Text text_;
};

template <typename Text>
double ReadNumber(Text text)
{
    Scanner scanner(text);
    const bool negative = scanner.Take("+-") == '-';
    std::string number = scanner.TakeDigits();
    if (scanner.Take("."))
        number += '.' + scanner.TakeDigits();
    bool tiny = false;
    // An E without digits behind it changes nothing: from_chars reads "12e" as 12.
    if (scanner.Take("Ee")) {
        tiny = scanner.Take("+-") == '-';
        number += (tiny ? "e-" : "e") + scanner.TakeDigits();
    }

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value at 0 when the number is out of range. That suits 1E-999, but 1E999
    // has to become the largest double.
    if (result.ec == std::errc::result_out_of_range && !tiny)
        value = std::numeric_limits<double>::max();
    return negative && value != 0 ? -value : value;
}

/// A magnitude in decimal: 0.digits times ten to the power of `point`. Zero has no digits.
struct Decimal {
    // Has no zeros at either end, so that empty means zero: 12.5 is "125" with point 2, and 0.05
    // is "5" with point -1.
    std::string digits;
    int point = 0;

    Decimal() = default;

    /// `value` to so many significant digits.
    Decimal(double value, int significant)
    {
        if (value == 0 || !std::isfinite(value))
            return;
        std::array<char, 32> text{};
        // To seven digits 12.5 is written 1.250000e+01: the point is at index 1, the e at
        // significant + 1, and the signed exponent follows. This needs at least two digits, since
        // a single one is written without a point.
        std::to_chars(text.data(), text.data() + text.size(), std::abs(value), std::chars_format::scientific,
                      significant - 1);
        digits = text[0] + std::string(&text[2], significant - 1);
        digits.erase(digits.find_last_not_of('0') + 1);
        point = std::stoi(&text[significant + 2]) + 1;
    }

    /// The exact `value` rounded to so many decimals, a half away from zero.
    static Decimal Rounded(float value, int decimals)
    {
        const double magnitude = std::abs(static_cast<double>(value));
        if (magnitude == 0 || !std::isfinite(magnitude))
            return {};
        // A binary fraction has as many decimals as it has bits after the point, and the last of them is a 5. So
        // the value lies on a half exactly when it has one bit more than the decimals asked for; then it is written
        // out whole, and rounded up here. Any other value the conversion rounds to the nearest once.
        const auto whole = [](double number) { return number == std::trunc(number); };
        // For 0.125 to two decimals, times 8 is whole and times 4 is not, so it is written out as
        // 0.125 and RoundTo makes 0.13 of it.
        const bool half = whole(std::ldexp(magnitude, decimals + 1)) && !whole(std::ldexp(magnitude, decimals));
        std::string text(std::numeric_limits<float>::max_exponent10 + decimals + 4, '\0');
        const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed,
                                        decimals + (half ? 1 : 0))
                              .ptr;
        text.resize(end - text.data());

        Decimal decimal;
        // Without decimals the text has no point, and its place is then the end.
        decimal.point = static_cast<int>(std::min(text.find('.'), text.size()));
        std::erase(text, '.');
        const std::size_t first = text.find_first_not_of('0');
        if (first == std::string::npos)
            return {};
        decimal.digits = text.substr(first, text.find_last_not_of('0') + 1 - first);
        decimal.point -= static_cast<int>(first);
        decimal.RoundTo(decimals);
        return decimal;
    }

    void RoundTo(int decimals)
    {
        // How many digits stay. For 0.996 to two decimals, "996" with point 0 keeps two and the 6
        // rounds up; the nines fall away, nothing is left, and the result is "1" with point 1. For
        // 1.96 to one decimal, "19" shrinks to "1" and then becomes "2".
        const int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
    }

    std::string Whole(std::size_t leastDigits) const
    {
        // Places past the last digit are zeros: "1" with point 3 is 100.
        std::string whole = digits;
        whole.resize(digits.empty() ? 0 : std::max(point, 0), '0');
        return std::string(leastDigits - std::min(leastDigits, whole.size()), '0') + whole;
    }

    std::string Fraction(std::size_t leastDigits) const
    {
        std::string fraction;
        // A negative point stands for zeros right behind the decimal point: "5" with point -1
        // gives "05".
        if (!digits.empty() && point < std::ssize(digits))
            fraction = point < 0 ? std::string(-point, '0') + digits : digits.substr(point);
        fraction.resize(std::max(leastDigits, fraction.size()), '0');
        return fraction;
    }
};

QString Shortest(double value, int significant)
{
    Decimal decimal(value, significant);
    if (decimal.digits.empty())
        return QStringLiteral("0");

    QString exponent;
    // To seven digits, 1234567 has power 6 and is written out, while 12345678 has power 7 and
    // becomes 1.234568E+07. At the small end .0001 is written out and 0.00001 becomes 1E-05.
    if (const int power = decimal.point - 1; power >= significant || power < -4) {
        exponent = QString::asprintf("E%+03d", power);
        decimal.point = 1;
    }
    const std::string fraction = decimal.Fraction(0);
    return QString::fromStdString((value < 0 ? "-" : "") + decimal.Whole(0) + (fraction.empty() ? "" : ".") +
                                  fraction) +
           exponent;
}

template <typename Number>
QString InPattern(Number value, std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    const std::string_view after = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const int decimals = static_cast<int>(after.size());
    Decimal decimal;
    if constexpr (std::is_same_v<Number, float>) {
        decimal = Decimal::Rounded(value, decimals);
    } else {
        // 29 / 200 becomes "145" with point 0 here, and to two decimals its 5 then rounds it up to
        // "15".
        decimal = Decimal(value, DoubleDigits);
        decimal.RoundTo(decimals);
    }

    // Asked after the rounding: -0.001 to two decimals has no digits left and so gets no sign.
    std::string text = value < 0 && !decimal.digits.empty() ? "-" : "";
    text += decimal.Whole(std::ranges::count(pattern.substr(0, point), '0'));
    // The point is written whenever the pattern has one: 3 in "##.##" reads "3.".
    if (point != std::string_view::npos)
        text += '.' + decimal.Fraction(std::ranges::count(after, '0'));
    return QString::fromStdString(text);
}

} // namespace

double LeadingNumber(QStringView text)
{
    return ReadNumber(std::u16string_view(text.utf16(), text.size()));
}

double LeadingNumber(std::string_view text)
{
    // Nearly every stored stat is a single digit.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    return ReadNumber(text);
}

int WholeNumber(double value)
{
    using Limits = std::numeric_limits<int>;
    // A NaN would pass through clamp, and its conversion to int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamped before the conversion, which is undefined for a value that an int cannot hold. 2.5
    // becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

int WholeNumber(QStringView text)
{
    return WholeNumber(LeadingNumber(text));
}

float Single(double value)
{
    using Limits = std::numeric_limits<float>;
    return static_cast<float>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

QString ShortNumber(float value)
{
    return Shortest(value, SingleDigits);
}

QString ShortNumber(double value)
{
    return Shortest(value, DoubleDigits);
}

QString ShortNumber(int value)
{
    return QString::number(value);
}

QString FormatDigits(float value, std::string_view pattern)
{
    return InPattern(value, pattern);
}

QString FormatDigits(double value, std::string_view pattern)
{
    return InPattern(value, pattern);
}

} // namespace volley
