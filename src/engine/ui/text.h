// A label: rich text (see text_layout.h for the tags), or a term that is shown in the player's language.
// It wraps, and shrinks to fit its rectangle, down to `minFontSize`. Setting the text that it has costs nothing.
#pragma once

#include "engine/ui/graphic.h"

#include <functional>

namespace Engine {

class TextLayout;
struct TextStyle;

/// Installs what turns a term into text, and refreshes every label. Without one, a term is shown as it is written.
void SetTranslator(std::function<std::string(const std::string& term)> translator);
/// Translates every label's term again, inactive ones too. Call it when the language has changed.
void RefreshTranslations();

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    /// With its tags; for a term, the translation.
    const std::string& GetText() const { return _text; }
    /// Drops the term.
    void SetText(std::string_view text);
    const std::string& Term() const { return _term; }
    /// Shows the term's translation, and follows changes of language.
    void SetTerm(std::string term);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Anchor alignment);
    void SetOutline(float width, const Color& color);

    /// Shows only the first so many code points, each where it will end up; negative shows all.
    int VisibleCount() const { return _visibleCount; }
    void SetVisibleCount(int count);
    /// The visible count that shows everything.
    int CharacterCount() const;

    /// On one line, and wrapped at the present width.
    float PreferredWidth() const { return ContentLength(kAxisX); }
    float PreferredHeight() const { return ContentLength(kAxisY); }
    float ContentLength(Axis axis) const override;
    /// The lines as they stand in the present rectangle.
    const TextLayout& Lines() const;
    /// Has the glyphs and pictures of `text` painted ahead (Font::PaintAhead, Sprite::PaintAhead) as showing it in the
    /// present rectangle would ask for them, for a text that changes in the middle of play.
    void PaintAhead(std::string_view text, float pixelsPerUnit) const;
    /// The same for the term's translation.
    void PaintTermAhead(const std::string& term, float pixelsPerUnit) const;

    void OnBuilt() override;

protected:
    void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;
    bool GreysWithControl() const override { return false; }

private:
    struct Shaped;

    TextStyle Style() const;
    void Show(std::string_view text);
    void InvalidateLines();

    std::string _text;
    std::string _term;
    float _fontSize = 24;
    float _minFontSize = 20;
    Anchor _align = Anchor::Center;
    bool _bold = false;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    Vec2 _shadow{0};
    int _visibleCount = -1;
    std::unique_ptr<Shaped> _shaped;

    DERIVED_FIELDS(Graphic, _text, _term, _fontSize, _minFontSize, _align, _bold, _wrap, _richText, _lineSpacing,
                   _outline, _outlineColor, _shadow)
};

} // namespace Engine
