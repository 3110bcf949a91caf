/*
 * Lays out a string, or the translation of a term, and turns it into quads for the mesh. New text
 * reaches the label through `Show`, which drops the results kept in `Shaped`; `ContentLength` and
 * `Lines` work them out again when asked. The term is kept beside the text, so that a change of
 * translator can translate the label anew.
 */
#include "engine/ui/text.h"

#include "engine/core/run_state.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_mesh.h"

#include <cmath>

namespace Engine {
namespace {

struct Translator {
    std::function<std::string(const std::string&)> translate;
};

std::string Translate(const std::string& term) {
    const auto& translate = RunState<Translator>().translate;
    // Without a translator the term itself is shown.
    return translate && !term.empty() ? translate(term) : term;
}

} // namespace

REGISTER_COMPONENT(Text);

void SetTranslator(std::function<std::string(const std::string& term)> translator) {
    RunState<Translator>().translate = std::move(translator);
    RefreshTranslations();
}

void RefreshTranslations() {
    // Inactive labels are included, or they would appear with the old translation when activated
    // later.
    for (const Ref<Text>& label : Scenes::FindComponents<Text>(Search::IncludeInactive))
        if (!label->Term().empty())
            label->SetTerm(label->Term());
}

/// What has been worked out for the present text and style, and for which sizes.
struct Text::Shaped {
    std::optional<Vec2> unwrappedSize;
    // The width that `wrappedHeight` was measured for.
    std::optional<float> wrapWidth;
    float wrappedHeight = 0;
    // The size that `lines` were laid out for. While it is empty it differs from any size, so the
    // next call of `Lines` lays the text out.
    std::optional<Vec2> box;
    TextLayout lines;
};

Text::Text() : Graphic(false), _shaped(std::make_unique<Shaped>()) {}

// Defined here because the `unique_ptr` can delete a `Shaped` only where that type is complete.
Text::~Text() = default;

void Text::OnBuilt() {
    Graphic::OnBuilt();
    if (!_term.empty())
        Show(Translate(_term));
}

void Text::SetText(std::string_view text) {
    // Shown before the term is cleared, as `text` may be a view of the term's own characters.
    Show(text);
    _term.clear();
}

void Text::SetTerm(std::string term) {
    _term = std::move(term);
    Show(Translate(_term));
}

void Text::Show(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    InvalidateLines();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        InvalidateLines();
}

void Text::SetAlignment(Anchor alignment) {
    if (std::exchange(_align, alignment) != alignment)
        InvalidateLines();
}

void Text::SetOutline(float width, const Color& color) {
    // Outline and colour are no part of `Style`, so the lines already laid out stay valid.
    Change(_outline, width);
    Change(_outlineColor, color);
}

void Text::SetVisibleCount(int count) {
    // Applied when quads are made, so revealing text bit by bit does not break its lines again.
    Change(_visibleCount, count);
}

int Text::CharacterCount() const {
    return Lines().CodePointCount();
}

void Text::InvalidateLines() {
    *_shaped = {};
    InvalidateContent();
}

TextStyle Text::Style() const {
    // A minimum font size that is not below the font size is passed as 0. The alignment becomes a
    // point, the centre of the anchor's area.
    return {.fontSize = _fontSize,
            .minFontSize = _minFontSize < _fontSize ? _minFontSize : 0,
            .bold = _bold,
            .wrap = _wrap,
            .richText = _richText,
            .lineSpacing = _lineSpacing,
            .alignment = AnchorArea(_align).Center()};
}

// Lengths are rounded up, so that a rectangle of that size holds the text whatever rounding it goes through.
float Text::ContentLength(Axis axis) const {
    if (_text.empty())
        return 0;
    Shaped& shaped = *_shaped;
    if (!shaped.unwrappedSize)
        shaped.unwrappedSize = TextLayout::Measure(_text, Style());
    const float width = Rectangle().Width();
    // Text that fits into the present width has its unwrapped height. Otherwise the height depends
    // on that width, so the width must be settled before the height is asked for.
    if (axis == kAxisX || width >= shaped.unwrappedSize->x)
        return std::ceil((*shaped.unwrappedSize)[axis]);
    if (std::exchange(shaped.wrapWidth, width) != width)
        shaped.wrappedHeight = TextLayout::Measure(_text, Style(), width).y;
    return std::ceil(shaped.wrappedHeight);
}

const TextLayout& Text::Lines() const {
    const Vec2 box = glm::max(Rectangle().Size(), Vec2(0));
    // A new size alone causes a new layout here; changes of text or style get here through
    // `InvalidateLines`, which empties `box`.
    if (std::exchange(_shaped->box, box) != box)
        _shaped->lines = TextLayout(_text, Style(), box);
    return _shaped->lines;
}

void Text::PaintAhead(std::string_view text, float pixelsPerUnit) const {
    // Uses a layout of its own, so the text on show and its lines are untouched. Style, box and
    // paint values match those of `BuildMesh`, so the text is prepared as this label would draw
    // it.
    TextLayout(text, Style(), glm::max(Rectangle().Size(), Vec2(0)))
        .PaintAhead({GetColor(), _outlineColor, _outline, _shadow, _visibleCount}, pixelsPerUnit);
}

void Text::PaintTermAhead(const std::string& term, float pixelsPerUnit) const {
    PaintAhead(Translate(term), pixelsPerUnit);
}

void Text::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
    std::vector<TextQuad> quads;
    Lines().AppendQuads({GetColor(), _outlineColor, _outline, _shadow, _visibleCount}, pixelsPerUnit, quads);
    // Quads are relative to the lower left corner of the box, while the mesh uses the rectangle's
    // own space, whose origin need not be there.
    const Vec2 corner = Rectangle().LocalRect().min;
    for (const TextQuad& quad : quads)
        mesh.AddRect({corner + quad.min, corner + quad.max}, quad.region, quad.color);
}

} // namespace Engine
