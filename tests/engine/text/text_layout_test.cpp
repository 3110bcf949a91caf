#include "engine/text/text_layout.h"

#include "engine/core/frame_counts.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    // The text as it was broken, with a bar between the lines and without its blanks.
    static std::string Lines(const std::u32string& plain, const TextLayout& layout) {
        std::string lines;
        // Needs at least one item: a layout without any has no front.
        float baseline = layout.Items().front().origin.y;
        for (const TextLayout::Item& item : layout.Items()) {
            // The exchange stores this item's baseline and compares the one before it, so a bar is
            // added only where the height changes.
            if (std::exchange(baseline, item.origin.y) != item.origin.y) {
                lines += '|';
            }
            // The index counts code points, not bytes, which is why callers pass the same text
            // again as UTF-32.
            const char32_t codePoint = plain[item.codePointIndex];
            lines += codePoint < 0x80 ? static_cast<char>(codePoint) : '#';
        }
        return lines;
    }

    static std::vector<TextQuad> Quads(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit = 1) {
        std::vector<TextQuad> quads;
        layout.AppendQuads(paint, pixelsPerUnit, quads);
        return quads;
    }

    // The painted area of a quad, in square canvas units.
    static float Ink(const TextQuad& quad) {
        // The y values are swapped because uvMax.y is the smaller one here: this way both loops
        // run upwards from the first row and column.
        const Vec2 from = Vec2(quad.region.uvMin.x, quad.region.uvMax.y) * float{Atlas::kPageSize};
        const Vec2 to = Vec2(quad.region.uvMax.x, quad.region.uvMin.y) * float{Atlas::kPageSize};
        float sum = 0;
        for (int y = RoundToInt(from.y); y < RoundToInt(to.y); ++y) {
            for (int x = RoundToInt(from.x); x < RoundToInt(to.x); ++x) {
                // Texels have four bytes, and the fourth is the alpha, taken here as coverage from
                // 0 to 1.
                sum += quad.region.texture->Texels()[(y * Atlas::kPageSize + x) * 4 + 3] / 255.0f;
            }
        }
        // Weighs each texel by the canvas area it covers, so that densities can be compared: with
        // twice as many texels along each side, each counts for a quarter.
        const Vec2 unitsPerTexel = (quad.max - quad.min) / (to - from);
        return sum * unitsPerTexel.x * unitsPerTexel.y;
    }

    TextStyle style{.fontSize = 20};
};

TEST_F(TextLayoutTest, WrapsByUnicodeRules) {
    const float twoWords = TextLayout::Measure("keep it", style).x;
    EXPECT_EQ(Lines(U"keep it moving\nnow", TextLayout("keep it moving\nnow", style, {twoWords + 5, 100})),
              "keepit|moving|now");
    // Chinese breaks between any two characters, but a line never starts with a full stop.
    EXPECT_EQ(Lines(U"犯人来了。好", TextLayout("犯人来了。好", style, {80, 100})), "###|###");
    // A word that is wider than the box is cut, and even a box of no width makes progress.
    EXPECT_EQ(TextLayout("abc", style, {0, 100}).LineCount(), 3);

    style.wrap = false;
    const TextLayout unwrapped("keep it moving", style, {twoWords, 100});
    EXPECT_EQ(unwrapped.LineCount(), 1);
    EXPECT_TRUE(unwrapped.Overflows());
}

TEST_F(TextLayoutTest, FitsExactlyTheSizeThatItMeasured) {
    for (const char* text : {"Upgrade a bed to level 3", "升级床铺 12.48K", "two\nlines"}) {
        // The box is exactly the measured size, with no slack: a width that came out even slightly
        // too small would wrap the text once more.
        const Vec2 size = TextLayout::Measure(text, style, 130);
        const TextLayout layout(text, style, size);
        EXPECT_EQ(layout.Size(), size) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
    }
    EXPECT_EQ(TextLayout::Measure("", style), Vec2(0, 0));
}

TEST_F(TextLayoutTest, AlignsInItsBoxWithoutCountingTrailingBlanks) {
    const auto originAt = [this](Vec2 alignment) {
        style.alignment = alignment;
        return TextLayout("牢  ", style, {200, 100}).Items().at(0).origin;
    };
    const Vec2 topLeft = originAt({0, 1});
    const Vec2 bottomRight = originAt({1, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    // 200 - 20 = 180: the two blanks after the character take no room at the right edge.
    EXPECT_FLOAT_EQ(bottomRight.x, 180);
    // The origins lie apart by the height of the box less that of one line.
    EXPECT_NEAR(topLeft.y - bottomRight.y, 100 - 24, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndMay) {
    style.fontSize = 40;
    style.minFontSize = 20;
    // Four characters need 160 units at size 40, so nothing shrinks. With 120 units each may take
    // 30, which becomes the size.
    EXPECT_EQ(TextLayout("一二三四", style, {160, 48}).FontSize(), 40);
    EXPECT_EQ(TextLayout("一二三四", style, {120, 48}).FontSize(), 30);
    EXPECT_EQ(TextLayout("Storehouse", style, {150, 200}).LineCount(), 1) << "It shrinks rather than cut a word";

    // At the smallest size a line holds three characters, so ten need four lines where the box has
    // room for one.
    const TextLayout tooLong("一二三四五六七八九十", style, {60, 24});
    EXPECT_EQ(tooLong.FontSize(), 20);
    EXPECT_TRUE(tooLong.Overflows());
}

TEST_F(TextLayoutTest, ColourTagsNestAndMayStayOpen) {
    const TextLayout layout("a<color=#00FF00>b<color=#0000FF80>c</color>d</color></color>e<color=red>fg", style,
                            {400, 40});
    const std::vector<TextQuad> quads = Quads(layout, {.color = {0, 0, 0, 0.5f}});
    // One quad for each letter from a to g: tags make none.
    ASSERT_EQ(quads.size(), 7u);
    EXPECT_EQ(quads[1].color, (Color{0, 1, 0, 0.5f}));
    // The alpha of the tag multiplies that of the paint: 0x80 is about 0.5, and 0.5 * 0.5 gives
    // 0.25. A tag without alpha, as around b, keeps the paint's 0.5.
    EXPECT_NEAR(quads[2].color.a, 0.25f, 0.01f);
    EXPECT_EQ(quads[3].color, quads[1].color);
    // The second closing tag has nothing left to close and is ignored, so e is back in the paint's
    // own colour.
    EXPECT_EQ(quads[4].color, quads[0].color);
    EXPECT_GT(quads[6].color.r, 0.7f);
}

TEST_F(TextLayoutTest, WhatIsNoTagStaysText) {
    EXPECT_EQ(PlainText("1 < 2 <b>and</b> <color=#12>3 > 2 <"), "1 < 2 and <color=#12>3 > 2 <");
    // The two bytes begin a sequence of three that z cuts short. They become a single replacement
    // character, and z is not swallowed.
    EXPECT_EQ(PlainText("a\xE7\x89z"), "a\uFFFDz");
    EXPECT_EQ(MissingGlyphs("牢房 é\n×🙂"), "🙂");
}

TEST_F(TextLayoutTest, ShowsTheFirstCodePointsWithoutMovingThem) {
    const std::string text = "<color=red>牢 <sprite name=\"coin\" tint=0>fi";
    const TextLayout layout(text, style, {400, 40});
    // The character, the blank, the sprite, f and i: a sprite counts as one and a colour tag as
    // none.
    EXPECT_EQ(layout.CodePointCount(), 5);
    EXPECT_EQ(CountCodePoints(text), 5);

    const std::vector<TextQuad> all = Quads(layout, {});
    const std::vector<TextQuad> some = Quads(layout, {.visibleCount = 4});
    ASSERT_EQ(all.size(), 4u);
    // Four visible code points give three quads, since the blank among them has none. The f can
    // appear without the i because they are not joined into one glyph.
    ASSERT_EQ(some.size(), 3u);
    EXPECT_EQ(some[2].min, all[2].min);
    EXPECT_TRUE(Quads(layout, {.visibleCount = 0}).empty());
    EXPECT_EQ(all[1].color, Color{}) << "An untinted sprite keeps its own colours";
    EXPECT_EQ(all[1].region.texture, all[0].region.texture) << "Sprites and glyphs share a draw call";
}

TEST_F(TextLayoutTest, AMissingSpriteIsLoggedAndTheRestIsShown) {
    // The two items are the digits: a sprite that isn't found leaves no item behind.
    EXPECT_EQ(TextLayout("<sprite name=\"nonesuch\" tint=0>12", style, {400, 40}).Items().size(), 2u);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("nonesuch"));
}

TEST_F(TextLayoutTest, PaintsLateAndAlikeAtEveryDensityWithOutlinesBelow) {
    const TextLayout layout("牢g", style, {400, 40});
    const std::vector<TextQuad> coarse = Quads(layout, {.outlineWidth = 2}, 1);
    const std::vector<TextQuad> fine = Quads(layout, {.outlineWidth = 2}, 6);
    // Two glyphs with an outline each. The outlines come first, at 0 and 1, so that the glyphs at
    // 2 and 3 are drawn over them.
    ASSERT_EQ(coarse.size(), 4u);
    EXPECT_EQ(Ink(coarse[2]), 0);

    Atlas::Instance().PaintPending();
    EXPECT_GT(Ink(coarse[2]), 40);
    EXPECT_GT(Ink(coarse[0]), 2 * Ink(coarse[2]));
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        EXPECT_NEAR(Ink(fine[i]) / Ink(coarse[i]), 1, 0.05f);
        const auto texels = [](const TextQuad& quad) { return quad.region.uvMax.x - quad.region.uvMin.x; };
        EXPECT_GT(texels(fine[i]), 2 * texels(coarse[i]));
    }
}

TEST_F(TextLayoutTest, GlyphsPaintedAheadAreThoseAndWhereThoseThatShowingPaints) {
    struct Case {
        const char* text;
        TextPaint paint;
    };
    const std::vector<Case> cases = {
        {"Meal 12", {}},
        {"Bath", {.outlineWidth = 2}},
        {"<b>Rest</b> 牢", {.outlineWidth = 1.5f}},
        {"shadow", {.shadowOffset = {1, -1}}},
    };
    // Both runs must use the same density, as their texels are compared byte by byte.
    const float pixelsPerUnit = 1.5f;
    const auto shown = [&](const TextLayout& layout, const TextPaint& paint) {
        std::vector<TextQuad> quads = Quads(layout, paint, pixelsPerUnit);
        Atlas::Instance().PaintPending();
        return quads;
    };
    const auto texelsOf = [](const TextQuad& quad) {
        const Vec2 from = Vec2(quad.region.uvMin.x, quad.region.uvMax.y) * float{Atlas::kPageSize};
        const Vec2 to = Vec2(quad.region.uvMax.x, quad.region.uvMin.y) * float{Atlas::kPageSize};
        std::vector<std::uint8_t> texels;
        for (int y = RoundToInt(from.y); y < RoundToInt(to.y); ++y) {
            const auto row = quad.region.texture->Texels().begin() + (y * Atlas::kPageSize + RoundToInt(from.x)) * 4;
            texels.insert(texels.end(), row, row + (RoundToInt(to.x) - RoundToInt(from.x)) * 4);
        }
        return texels;
    };

    std::vector<std::vector<TextQuad>> painted;
    for (const Case& at : cases)
        painted.push_back(shown(TextLayout(at.text, style, {400, 40}), at.paint));
    // Copied before Restart. After it only the coordinates in painted are read, not its textures.
    std::vector<std::vector<std::vector<std::uint8_t>>> expected;
    for (const std::vector<TextQuad>& quads : painted) {
        expected.emplace_back();
        for (const TextQuad& quad : quads)
            expected.back().push_back(texelsOf(quad));
    }

    // In a fresh run, the same texts painted ahead while frames paint nothing, and then shown in the same order.
    Restart();
    for (const Case& at : cases)
        TextLayout(at.text, style, {400, 40}).PaintAhead(at.paint, pixelsPerUnit);
    Atlas& atlas = Atlas::Instance();
    // A worker may lose its core for a while on a busy machine, so the frames go on until all is painted.
    for (int frame = 0; frame < 100'000 && atlas.IsPaintingAhead(); ++frame) {
        atlas.PaintPending();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The workers may have taken the last pieces after the last frame: the next one counts them.
    atlas.PaintPending();
    // Without this the test could pass with nothing painted ahead, because showing the texts
    // paints the same texels.
    EXPECT_GT(FrameCounts::Get().piecesAhead, 20);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::vector<TextQuad> quads = shown(TextLayout(cases[i].text, style, {400, 40}), cases[i].paint);
        // Must stop the test on a mismatch, since the loop below indexes the earlier quads with
        // the same q.
        ASSERT_EQ(quads.size(), painted[i].size()) << cases[i].text;
        for (std::size_t q = 0; q < quads.size(); ++q) {
            EXPECT_EQ(quads[q].min, painted[i][q].min) << cases[i].text << " " << q;
            EXPECT_EQ(quads[q].max, painted[i][q].max) << cases[i].text << " " << q;
            EXPECT_EQ(quads[q].region.uvMin, painted[i][q].region.uvMin) << cases[i].text << " " << q;
            EXPECT_EQ(quads[q].region.uvMax, painted[i][q].region.uvMax) << cases[i].text << " " << q;
            EXPECT_EQ(texelsOf(quads[q]), expected[i][q]) << cases[i].text << " " << q;
        }
    }
}

} // namespace
} // namespace Engine
