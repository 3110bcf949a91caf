// A picture for the UI: an SVG or a PNG of the asset package, found by address.
//
// A sprite is a cheap value; copies share one picture, and a default one is "none". Loading reads only
// the size and the border. Pixels are made when a frame is drawn, at the size that the screen needs.
// An address may end in ".png" or ".svg" whichever of the two files serves it.
//
// An SVG's root gives its size in canvas units with `width` and `height`, and can declare a nine-slice
// border with `data-slice="left top right bottom"` (or "sides ends", or one number for all four).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/atlas.h"
#include "engine/core/math.h"

namespace Engine {

class Decoder;
class Json;

// The margins of a picture that keep their size when it is stretched, in canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

class Sprite {
public:
    struct Picture;

    Sprite() = default;

    // Loads at once; an empty address gives none. Throws, naming the address or the file, when the
    // picture is missing or malformed. Each picture is read only once.
    static Sprite Load(std::string_view address);

    // Calls `done` in a later frame, also at time scale 0. A failure is logged and gives none.
    // `done` must look after its own lifetime: capture a Ref, never a bare `this`.
    static void LoadAsync(std::string address, std::function<void(Sprite)> done);

    static bool Exists(std::string_view address);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The file's path within the package, without the extension; empty for none.
    const std::string& Address() const;
    // The size that it was drawn for, in canvas units; zero for none.
    Vec2 Size() const;
    SpriteBorder Border() const;

    // The whole picture in the atlas, sharp when one of its units covers `pixelsPerUnit` screen pixels.
    // For a sliced image that is the canvas's scale; for a stretched one, times its size over Size().
    // Leave passing animations out of it. None gives plain white.
    AtlasRegion Region(float pixelsPerUnit, bool greyed = false) const;

    // Has a worker paint (Atlas::PaintAhead) the picture that Region would reserve for the same arguments, so that the
    // frame that first shows it only copies it into the atlas. A picture that is there already is left. What is painted
    // ahead is held until Region asks for it.
    void PaintAhead(float pixelsPerUnit, bool greyed = false) const;

    // Paints the picture now, with premultiplied alpha. For tools and tests.
    Bitmap Rasterise(int width, int height) const;

    // In templates and configuration, a sprite is written as its address.
    void ReadFrom(const Json& json, Decoder& decoder);

private:
    std::shared_ptr<Picture> _picture;
};

} // namespace Engine
