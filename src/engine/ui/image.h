// A sprite or a plain colour in a rectangle. A sprite that has a border is sliced.
//
// With a colour and no sprite it is a filled rectangle. With neither, or once its sprite is taken away, it shows
// nothing.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// From the left, from the bottom, or clockwise from the top. A sliced sprite keeps both its ends as it fills.
DESCRIBED_ENUM(FillMethod, Horizontal, Vertical, Radial);

class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    /// Also drops a request that is under way.
    void SetSprite(const Sprite& sprite);
    /// The sprite arrives in a later frame, and until then the old one stays. The latest request wins. A load that
    /// fails is logged and leaves no sprite; an empty address is logged and changes nothing.
    void AsyncSetSprite(const std::string& address);
    /// Shown in place of the sprite; none shows the sprite again.
    void SetOverrideSprite(const Sprite& sprite);
    /// Gives the rectangle the size that the sprite was drawn for.
    void SetNativeSize();

    /// 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method, bool isReversed = false);
    void SetKeepAspect(bool keeps);

    bool IsGreyed() const { return _greyed; }
    void SetGreyed(bool isGreyed);
    /// A band of light sweeps across it now and then, in real time.
    bool IsShining() const { return _shining; }
    void SetShining(bool isShining);

    /// Slides the pattern of a tiled image, in tiles.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset);

    /// Takes the other's sprite, slicing, fill and aspect, so that both have the same outline.
    void CopyShapeFrom(const Image& other);

    /// Has its picture painted ahead (Sprite::PaintAhead) at the size that drawing it as it stands now would ask for.
    void PaintAhead(float pixelsPerUnit) const;
    /// As PaintAhead, for `sprite` shown in place of its own.
    void PaintAhead(float pixelsPerUnit, const Sprite& sprite) const;

    void OnBuilt() override;

    float ContentLength(Axis axis) const override { return _sprite.Size()[axis]; }
    /// Only a plain colour: a picture may have holes.
    bool IsOpaque() const override;

protected:
    void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;
    bool IsAnimating() override;
    bool UpdateMesh(UiMesh& mesh) override;
    bool TakesColorAsBytes() const override { return true; }

private:
    /// What the last building laid out, where a change of the fill alone can be followed in place.
    enum class Built : std::uint8_t { Other, Cropped, Sector };

    bool _shining = false;
    float _shineDuration = 0.8f;
    float _shineInterval = 2;
    /// How far the band of light is across, 0..1; empty between sweeps.
    std::optional<float> _sweep;

    Sprite _sprite;
    Sprite _overrideSprite;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    float _fillAmount = 1;
    bool _keepAspect = false;
    float _sliceScale = 1;
    bool _tiled = false;
    Vec2 _tileOffset{0};
    bool _greyed = false;
    bool _additive = false;
    int _latestRequest = 0;
    bool _wantsSprite = false;
    Built _built = Built::Other;
    /// The area and the picture that it was built in.
    Rect _builtArea;
    AtlasRegion _builtPicture;

    DERIVED_FIELDS(Graphic, _sprite, _fillMethod, _fillReversed, _fillAmount, _keepAspect, _sliceScale, _tiled, _greyed,
                   _additive, _shining, _shineDuration, _shineInterval)
};

/// A texture that is not a sprite, such as a camera's render target. It shows nothing until it has one.
/// Paints ahead the pictures of every image of a screen canvas under `root`, shown or not, so that a part of a page
/// that first shows later (a button that comes with an event) costs that frame no painting.
void PaintAheadUnder(const SceneObject& root);
/// Paints ahead the pictures and the glyphs that `root` shows once it is made active, as it stands: every image and
/// text of a screen canvas under it that is active itself, below objects that are, so that a screen that is still
/// hidden costs the frame that first shows it no painting. It lays the screen out first, as it would be once shown.
void PaintAheadAsShown(const SceneObject& root);

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The part of the texture that is shown, in fractions, y up.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);

protected:
    void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;
    bool TakesColorAsBytes() const override { return true; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{Vec2(0), Vec2(1)};
    DERIVED_FIELDS(Graphic, _uvRect)
};

} // namespace Engine
