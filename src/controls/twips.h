// Twips, the unit of stored sizes and of the printed page: 15 to a logical pixel, 1440 to an inch.
#pragma once

#include <QRect>

namespace volley {

constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}

constexpr int Twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QSize PixelSize(int width, int height)
{
    return {Pixels(width), Pixels(height)};
}

constexpr QRect PixelRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

} // namespace volley
