// The app icons of the browser build and the desktop's launcher, drawn by
// the game's own renderer: the
// first wolf's portrait on a disc on the game's orange, written as square
// PNGs (`pawdo --icons DIR`). The maskable icon keeps the disc and the wolf
// inside the middle 80% circle that every launcher's mask leaves, on a
// background that fills the whole square.
#pragma once

#include <array>

#include "app/pawdo/options.h"
#include "engine/math/math.h"

namespace desktop {

struct AppIcon {
    const char* file;
    int size;       // pixels a side
    bool maskable;  // drawn for the launcher's mask: all of it inside the safe circle
};

inline constexpr std::array<AppIcon, 4> kIcons{{
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
    {"apple-touch-icon.png", 180, false},
}};

// The desktop's launcher icons at the usual sizes, laid out as the icon
// theme's folders under share/icons/hicolor (named after the app's id).
inline constexpr std::array<AppIcon, 8> kDesktopIcons{{
    {"16x16/apps/org.pawdo.Pawdo.png", 16, false},
    {"24x24/apps/org.pawdo.Pawdo.png", 24, false},
    {"32x32/apps/org.pawdo.Pawdo.png", 32, false},
    {"48x48/apps/org.pawdo.Pawdo.png", 48, false},
    {"64x64/apps/org.pawdo.Pawdo.png", 64, false},
    {"128x128/apps/org.pawdo.Pawdo.png", 128, false},
    {"256x256/apps/org.pawdo.Pawdo.png", 256, false},
    {"512x512/apps/org.pawdo.Pawdo.png", 512, false},
}};

// The square's background (the game's PLAY orange) and the disc behind the
// wolf (its panels' cream). The web manifest names the same background.
inline constexpr engine::Colour kIconBackground{0.98f, 0.62f, 0.2f, 1};
inline constexpr engine::Colour kIconDisc{1, 0.97f, 0.88f, 1};

// Writes every icon of kIcons into options.iconsDir, or of kDesktopIcons
// into options.desktopIconsDir; 0, or 3 with the reason on stderr when a
// picture cannot be written.
int renderIcons(const Options& options);

}  // namespace desktop
