// The game's icon for desktop menus and launchers, drawn from the same art as the window's icon.
#pragma once

#include <filesystem>
#include <string>

namespace pack {

// The sizes at which icon themes keep an application's icon.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// A PNG of a square SVG at `size` pixels a side, in colours that are not premultiplied. Throws when the
// drawing is not square.
std::string IconPng(const std::filesystem::path& svg, const std::string& styleSheet, int size);

}  // namespace pack
