/*
 * Turns a sprite, a plain colour or a raw texture into a mesh, and paints pictures and glyphs
 * ahead of the frame that shows them. Setters store a value and mark the content, the mesh or just
 * its vertices as stale. BuildMesh picks one way to lay the picture out and remembers the area and
 * the kind of shape, from which UpdateMesh later follows a new fill or sweep without building
 * again. PaintAhead works out the same drawing scale as BuildMesh, so the two have to change
 * together.
 */
#include "engine/ui/image.h"
#include "engine/ui/paint_ahead.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/image_shapes.h"
#include "engine/ui/text.h"

#include <cmath>

namespace Engine {
namespace {

/// The band of light: half its width as a share of the image's width, and how far it leans.
constexpr float kShineHalfWidth = 0.18f;
constexpr float kShineSlant = 0.4f;

// The smaller ratio decides, so the picture touches two sides and is centred between the others. A
// 50 x 50 picture in a 200 x 100 area has ratios 4 and 2 and comes out 100 x 100.
Rect Fitted(const Rect& area, Vec2 pictureSize) {
    const Vec2 ratio = area.Size() / pictureSize;
    const Vec2 half = pictureSize * std::min(ratio.x, ratio.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

/// Shrinks all of a border alike where it does not fit, so that round corners stay round.
float BorderScale(const Rect& area, const SpriteBorder& border, float wanted) {
    // Borders of 20 and 20 in an area 30 wide bring a wanted scale of 1 down to 0.75, for the
    // vertical borders too. An axis without a border is passed over, as it would divide by zero.
    const Vec2 total{border.left + border.right, border.top + border.bottom};
    for (const Axis axis : {kAxisX, kAxisY})
        if (total[axis] > 0)
            wanted = std::min(wanted, area.Size()[axis] / total[axis]);
    return wanted;
}

// The other axis stays whole. Vertical, reversed and 0.25 gives y from 0.75 to 1, the top quarter.
Rect FilledPart(FillMethod method, bool isReversed, float amount) {
    Rect part = UiMesh::kWholePicture;
    const Axis axis = method == FillMethod::Vertical ? kAxisY : kAxisX;
    if (isReversed)
        part.min[axis] = 1 - amount;
    else
        part.max[axis] = amount;
    return part;
}

// The distance from the band's middle line in half widths: 0 on the line, -1 and 1 at its edges.
// The reach takes the band just clear of the area at both ends of a sweep: for 100 x 50 the half
// width is 18 and the reach 78, so at sweep 1 the bottom right corner gets (50 + 10 - 78) / 18 =
// -1.
float ShineAt(Vec2 point, const Rect& area, float sweep) {
    const float halfWidth = area.Width() * kShineHalfWidth;
    const float reach = (area.Width() + area.Height() * kShineSlant) / 2 + halfWidth;
    const Vec2 offset = point - area.Center();
    return (offset.x - offset.y * kShineSlant - Lerp(-reach, reach, sweep)) / halfWidth;
}

} // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

void Image::OnBuilt() {
    Graphic::OnBuilt();
    MayAnimate(_shining || _sweep);
}

void Image::SetSprite(const Sprite& sprite) {
    // A load that is still under way now finds another number than its own and is dropped.
    ++_latestRequest;
    // Stays set even for an empty sprite, which is how BuildMesh tells a sprite taken away from a
    // plain colour.
    _wantsSprite = true;
    // An empty sprite invalidates even when there was none before: the image may have been a
    // coloured rectangle until now and has to vanish.
    if (std::exchange(_sprite, sprite) != sprite || !sprite)
        InvalidateContent();
}

void Image::AsyncSetSprite(const std::string& address) {
    if (address.empty()) {
        Log::Error("The image " + Object().Path() + " was given an empty sprite address");
        return;
    }
    // The first request ends the plain colour, so the mesh changes before the sprite is there.
    if (!std::exchange(_wantsSprite, true))
        InvalidateMesh();
    // The number is taken before the load starts. If requests 1 and 2 are made and 2 arrives
    // first, SetSprite moves the count to 3, and 1 is ignored when it comes. The reference is
    // tested because the image may be gone by then.
    Sprite::LoadAsync(address, [image = Ref(this), request = ++_latestRequest](const Sprite& sprite) {
        if (image && image->_latestRequest == request)
            image->SetSprite(sprite);
    });
}

void Image::SetOverrideSprite(const Sprite& sprite) {
    Change(_overrideSprite, sprite);
}

void Image::SetNativeSize() {
    if (_sprite)
        Rectangle().SetSize(_sprite.Size());
}

void Image::SetFillAmount(float amount) {
    // Callers divide counts, and nothing out of nothing is an empty bar.
    const float fill = std::isnan(amount) ? 0 : Clamp01(amount);
    // A NaN would differ from itself and invalidate on every call, which is another reason to
    // replace it above.
    if (std::exchange(_fillAmount, fill) != fill)
        InvalidateMeshVertices();
}

void Image::SetFillMethod(FillMethod method, bool isReversed) {
    Change(_fillMethod, method);
    Change(_fillReversed, isReversed);
}

void Image::SetKeepAspect(bool keeps) {
    Change(_keepAspect, keeps);
}

void Image::SetGreyed(bool isGreyed) {
    Change(_greyed, isGreyed);
}

void Image::SetShining(bool isShining) {
    _shining = isShining;
    // Switched off in the middle of a sweep, it must still animate once more, so that IsAnimating
    // can clear _sweep.
    MayAnimate(_shining || _sweep);
}

void Image::SetTileOffset(Vec2 offset) {
    Change(_tileOffset, offset);
}

// Writes the fields directly and invalidates once at the end. The override sprite, the tile offset
// and the colour stay this image's own.
void Image::CopyShapeFrom(const Image& other) {
    _sprite = other._sprite;
    _fillMethod = other._fillMethod;
    _fillReversed = other._fillReversed;
    _fillAmount = other._fillAmount;
    _keepAspect = other._keepAspect;
    _sliceScale = other._sliceScale;
    _tiled = other._tiled;
    InvalidateContent();
}

// An image that waits for a sprite or has lost it draws nothing, so its colour does not count. A
// partial fill leaves some of the area bare.
bool Image::IsOpaque() const {
    return !_sprite && !_overrideSprite && !_wantsSprite && HasColor() && Alpha() >= 1 && !_additive &&
           _fillAmount >= 1;
}

bool Image::IsAnimating() {
    if (!_shining && !_sweep) [[likely]]
        return false;
    std::optional<float> sweep;
    if (_shining) {
        // The phase comes from the clock and not from a start time, so images with equal durations
        // shine in step. With 0.8 and 2 a cycle lasts 2.8 seconds: at 3.2 the sweep is at 0.5, at
        // 5 there is none.
        const auto seconds = static_cast<float>(std::fmod(Time::Real(), _shineDuration + _shineInterval));
        if (seconds < _shineDuration)
            sweep = seconds / _shineDuration;
    }
    // Also true in the frame in which a sweep ends, and false throughout the pause after it.
    const bool isChanged = std::exchange(_sweep, sweep) != sweep;
    MayAnimate(_shining || _sweep);
    return isChanged;
}

void Image::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
    // Reset first, so that an early return, a tiled or a sliced image is not mistaken by
    // UpdateMesh for the shape built before.
    _built = Built::Other;
    const Sprite& sprite = _overrideSprite ? _overrideSprite : _sprite;
    Rect area = Rectangle().LocalRect();
    if (area.IsEmpty() || (!sprite && (_wantsSprite || !HasColor())))
        return;
    if (sprite && _keepAspect)
        area = Fitted(area, sprite.Size());

    // The picture is asked for at the density it is drawn with: at 1.5 pixels per unit and a
    // stretch of 2, that is 3 pixels per unit of the sprite.
    auto shapesAt = [&](float scale) { return ImageShapes{mesh, sprite.Region(pixelsPerUnit * scale), GetColor()}; };
    const Vec2 stretch = sprite ? area.Size() / sprite.Size() : Vec2(1);
    const Rect filled = FilledPart(_fillMethod, _fillReversed, _fillAmount);
    // Radial goes before tiling, and tiling before the border. Where the stretch differs by axis
    // the larger one counts, so that neither axis is short of pixels.
    if (_fillMethod == FillMethod::Radial) {
        const ImageShapes shapes = shapesAt(std::max(stretch.x, stretch.y));
        shapes.AddSector(area, _fillAmount, !_fillReversed);
        _built = Built::Sector;
        _builtPicture = shapes.picture;
    } else if (sprite && _tiled) {
        shapesAt(_sliceScale).AddTiled(PartOf(area, filled), sprite.Size() * _sliceScale, _tileOffset);
    } else if (sprite && sprite.Border().Any()) {
        // Measured on the whole area, so that the picture asked for stays the same while a bar
        // fills. AddSliced squeezes the border further where the filled part is too short for it.
        const float scale = BorderScale(area, sprite.Border(), _sliceScale);
        shapesAt(scale).AddSliced(PartOf(area, filled), sprite, scale);
    } else {
        const ImageShapes shapes = shapesAt(std::max(stretch.x, stretch.y));
        shapes.AddCropped(area, filled);
        _built = Built::Cropped;
        _builtPicture = shapes.picture;
    }
    _builtArea = area;

    // The shine is linear in the position, so values at the vertices are enough for a straight
    // band between them.
    for (UiVertex& vertex : mesh.Vertices()) {
        vertex.grey = ToByte(_greyed);
        vertex.additive = ToByte(_additive);
        if (_sweep)
            vertex.shine = ShineAt(vertex.position, area, *_sweep);
    }
}

// A bar or a count-down that fills changes only where its edge or its hand is.
bool Image::UpdateMesh(UiMesh& mesh) {
    const std::span<UiVertex> vertices = mesh.Vertices();
    if (_built == Built::Cropped) {
        const Rect filled = FilledPart(_fillMethod, _fillReversed, _fillAmount);
        const Rect shown = PartOf(_builtArea, filled);
        // Moving four corners cannot follow a part that has no area, or a mesh that is not a
        // single quad.
        if (shown.IsEmpty() || vertices.size() != 4)
            return false;
        const UiMesh::Corners corners = UiMesh::CornersOf(shown);
        const UiMesh::Corners parts = UiMesh::CornersOf(filled);
        // Position and picture coordinates come from the same fractions, so the fill uncovers the
        // picture and does not stretch it.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            vertices[i].position = {corners[i], 0};
            vertices[i].uv = _builtPicture.UvAt(parts[i]);
        }
    } else if (_built != Built::Sector ||
               !UpdateSector(vertices, _builtPicture, _builtArea, _fillAmount, !_fillReversed)) {
        return false;
    }
    if (_sweep)
        for (UiVertex& vertex : vertices)
            vertex.shine = ShineAt(vertex.position, _builtArea, *_sweep);
    return true;
}

void Image::PaintAhead(float pixelsPerUnit) const {
    PaintAhead(pixelsPerUnit, _overrideSprite ? _overrideSprite : _sprite);
}

void Image::PaintAhead(float pixelsPerUnit, const Sprite& sprite) const {
    // As BuildMesh asks for its region.
    Rect area = Rectangle().LocalRect();
    if (!sprite || area.IsEmpty())
        return;
    if (_keepAspect)
        area = Fitted(area, sprite.Size());
    const Vec2 stretch = area.Size() / sprite.Size();
    // This is the scale of a radial or a cropped image; the tiled and the sliced one replace it
    // below, in the order in which BuildMesh chooses.
    float scale = std::max(stretch.x, stretch.y);
    if (_fillMethod != FillMethod::Radial && _tiled)
        scale = _sliceScale;
    else if (_fillMethod != FillMethod::Radial && sprite.Border().Any())
        scale = BorderScale(area, sprite.Border(), _sliceScale);
    sprite.PaintAhead(pixelsPerUnit * scale);
}

void PaintAheadUnder(const SceneObject& root) {
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(Search::IncludeInactive))
        image->PaintAhead(Screen::Scale());
}

namespace {

void CollectAsShown(const SceneObject& root, std::vector<std::function<void()>>& pieces) {
    for (const Ref<Image>& image : root.GetComponents<Image>())
        if (image->IsEnabled())
            pieces.emplace_back([image] {
                // A piece may run long after it was collected, when the image has been destroyed
                // or disabled.
                if (image && image->IsEnabled())
                    image->PaintAhead(Screen::Scale());
            });
    for (const Ref<Text>& text : root.GetComponents<Text>())
        if (text->IsEnabled())
            pieces.emplace_back([text] {
                if (text && text->IsEnabled())
                    text->PaintAhead(text->GetText(), Screen::Scale());
            });
    // Children are tested for being active but the root is not, so a screen that is still hidden
    // can be walked.
    for (const Ref<SceneObject>& child : root.Children())
        if (child->IsActiveSelf())
            CollectAsShown(*child, pieces);
}

} // namespace

// Lays out once, then leaves it to the caller when to run the pieces, such as a few in each frame.
// Each paints for one component.
std::vector<std::function<void()>> PaintAheadPiecesAsShown(const SceneObject& root) {
    // What is hidden has not been laid out: a text that a row sizes would be painted at another size than it shows.
    if (const Ref<RectTransform> rect = root.GetComponent<RectTransform>())
        rect->RebuildLayout();
    std::vector<std::function<void()>> pieces;
    CollectAsShown(root, pieces);
    return pieces;
}

void PaintAheadAsShown(const SceneObject& root) {
    for (const std::function<void()>& piece : PaintAheadPiecesAsShown(root))
        piece();
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    Change(_texture, texture);
}

void RawImage::SetUvRect(const Rect& uvRect) {
    Change(_uvRect, uvRect);
}

void RawImage::BuildMesh(UiMesh& mesh, float) {
    // A texture's first row is its top.
    if (_texture)
        mesh.AddRect(Rectangle().LocalRect(), {_texture, {0, 1}, {1, 0}}, GetColor(), _uvRect);
}

} // namespace Engine
