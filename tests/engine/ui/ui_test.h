// The fixture of the UI's tests: a screen canvas, a finger, and a look at what would be drawn.
#pragma once

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.min.x << ", " << rect.min.y << ")-(" << rect.max.x << ", " << rect.max.y << ')';
}

MATCHER_P4(IsRect, left, bottom, right, top, "") {
    constexpr float kTolerance = 0.05f;
    return glm::distance(arg.min, Vec2(left, bottom)) < kTolerance &&
           glm::distance(arg.max, Vec2(right, top)) < kTolerance;
}

class UiTest : public EngineTest {
protected:
    UiTest() {
        Assets::Provide("test_wide.svg", R"(<svg width="40" height="20"/>)");
        Assets::Provide("test_frame.svg", R"(<svg width="30" height="30" data-slice="10"/>)");
    }

    /// Puts these children on a screen canvas, and runs a frame.
    void Show(const std::string& children) {
        root = Build(R"(<Canvas name="Root" mode="screen">)" + children + "</Canvas>");
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) {
        return *root->FindDescendant(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) { return Get(name).ScreenRect(); }

    /// Each of these takes a frame.
    void Press(Vec2 at, int finger = 0) {
        Input::Instance().Press(finger, at);
        RunFrames();
    }
    void Move(Vec2 to, int finger = 0) {
        Input::Instance().Move(finger, to);
        RunFrames();
    }
    void Release(Vec2 at, int finger = 0) {
        Input::Instance().Release(finger, at);
        RunFrames();
    }

    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    void TapOn(std::string_view name) { Tap(Get(name).ScreenCenter()); }
    /// Presses, and moves there at an even speed. The finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int i = 1; i <= frames; ++i)
            Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    static const UiDrawList& Drawn() { return Rendering::Get().BuildFrame().ui; }
    static Rect DrawnBounds() {
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const UiVertex& vertex : Drawn().Vertices())
            bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
        return bounds;
    }

    Ref<SceneObject> root;
};

} // namespace Engine
