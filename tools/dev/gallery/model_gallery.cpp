/*
 * Photographs every listed model into a tile and joins the tiles into one sheet per group of
 * folders. Models are first sorted into sheets by path; each sheet is then sized from its number
 * of models, filled in that order and written. A model that fails before its picture is pasted
 * leaves its tile white, so the others keep their places.
 */
#include "dev/gallery/gallery.h"

#include "dev/check/check.h"
#include "dev/model_shot.h"
#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "platform/gl/offscreen_renderer.h"

#include <algorithm>

namespace Dev {
namespace {

constexpr int kTileSide = 256;
constexpr float kYawFromTheFront = 205;
constexpr int kColumns = 8;
constexpr int kBytesPerPixel = 4;
constexpr std::uint8_t kWhite = 255;

/// Deeper folders, which often hold a single model, share a sheet.
std::string SheetNameOf(std::string_view path) {
    // The file name itself is left out: a/b/c/d/x.glb gives sheet-a-b-c, and a file in no folder
    // gives plain sheet.
    constexpr int kDepth = 3;
    const std::vector<std::string_view> parts = Engine::Split(path, "/");
    std::string name = "sheet";
    for (int part = 0; part < kDepth && part + 1 < std::ssize(parts); ++part)
        name.append("-").append(parts[part]);
    return name;
}

// Rounds the rows up: 10 tiles give 2048 by 512, while 3 give a sheet only 768 wide.
Platform::Image BlankSheet(int tiles) {
    const int width = std::min(tiles, kColumns) * kTileSide;
    const int height = (tiles + kColumns - 1) / kColumns * kTileSide;
    return {width, height, std::vector(static_cast<std::size_t>(width) * height * kBytesPerPixel, kWhite)};
}

// Tile 10 goes to column 2 of row 1, at pixel 512, 256. The tile must be kTileSide square, as the
// studio's screen is.
void Paste(const Platform::Image& tile, int index, Platform::Image& sheet) {
    const int left = index % kColumns * kTileSide;
    const int top = index / kColumns * kTileSide;
    for (int row = 0; row < kTileSide; ++row)
        std::copy_n(tile.pixels.begin() + row * kTileSide * kBytesPerPixel, kTileSide * kBytesPerPixel,
                    sheet.pixels.begin() + ((top + row) * sheet.width + left) * kBytesPerPixel);
}

} // namespace

int PictureModels(const std::string& folder, Faults& faults) {
    TouchDriver studio({.dataDir = {}, .size = Engine::Vec2(kTileSide)});
    Engine::OrderedMap<std::string, std::vector<std::string>> sheets;
    for (const std::string& path : Engine::Assets::List("", ".glb"))
        sheets[SheetNameOf(path)].push_back(path);

    for (const auto& [name, paths] : sheets) {
        Platform::Image sheet = BlankSheet(static_cast<int>(paths.size()));
        for (int index = 0; index < std::ssize(paths); ++index) {
            faults.Try(paths[index], [&] {
                ModelShot shot;
                shot.addresses = {paths[index]};
                if (name.ends_with("characters") || name.ends_with("stages"))
                    shot.yaw = kYawFromTheFront;
                Paste(TakeModelShot(shot, studio.Runtime(), studio.Host(), studio.Renderer()), index, sheet);
            });
            // Taken after each model, so that an error is put down to the one that caused it.
            const std::string errors = studio.TakeErrors();
            faults.Expect(errors.empty(), paths[index], "{0}", errors);
        }
        sheet.WritePng(folder + "/" + name + ".png");
    }
    return static_cast<int>(std::ranges::distance(sheets));
}

} // namespace Dev
