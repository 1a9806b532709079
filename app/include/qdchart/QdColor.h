#pragma once
// Colours of the chart library and its fixed palette of eighteen colours.

namespace qdchart {

// Red, green, blue and alpha, each 0 to 255 (alpha 255 is opaque). The default
// colour is transparent black. The Qt primitives paint every colour opaque,
// whatever its alpha.
struct QdColor
{
    constexpr QdColor() = default;
    constexpr QdColor(int r, int g, int b, int a) : red(r), green(g), blue(b), alpha(a) {}

    // Sets the three colour fields and makes the colour opaque.
    void setRgb(int r, int g, int b)
    {
        red = r;
        green = g;
        blue = b;
        alpha = 255;
    }

    bool operator==(const QdColor& o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    bool operator!=(const QdColor& o) const { return !(*this == o); }

    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

// Positions in the palette; other code refers to its colours by these.
enum PaletteIndex : int
{
    kWhite,
    kBlack,
    kRed,
    kDarkRed,
    kGreen,
    kDarkGreen,
    kBlue,
    kDarkBlue,
    kCyan,
    kDarkCyan,
    kMagenta,
    kDarkMagenta,
    kYellow,
    kDarkYellow,
    kGray,
    kDarkGray,
    kLightGray,
    kTransparent,
    kPaletteSize
};

// Constant-initialised, so the palette stands before main and before any
// other static object can use it.
inline constexpr QdColor kPalette[kPaletteSize] = {
    {255, 255, 255, 255}, // white
    {0, 0, 0, 255},       // black
    {255, 0, 0, 255},     // red
    {128, 0, 0, 255},     // dark red
    {0, 255, 0, 255},     // green
    {0, 128, 0, 255},     // dark green
    {0, 0, 255, 255},     // blue
    {0, 0, 128, 255},     // dark blue
    {0, 255, 255, 255},   // cyan
    {0, 128, 128, 255},   // dark cyan
    {255, 0, 255, 255},   // magenta
    {128, 0, 128, 255},   // dark magenta
    {255, 255, 0, 255},   // yellow
    {128, 128, 0, 255},   // dark yellow
    {160, 160, 164, 255}, // gray
    {128, 128, 128, 255}, // dark gray
    {192, 192, 192, 255}, // light gray
    {0, 0, 0, 0},         // transparent
};

} // namespace qdchart
