// Decoration that keeps moving by itself, in scaled time.
#pragma once

#include "engine/ui/image.h"

namespace Gaolwick {

/// Slides the pattern of the tiled image on its object, in tiles per second.
class BgScrollerImage : public Engine::Component {
public:
    Engine::Vec2 velocity{0.5f};

    void OnUpdate() override;
    void OnDisable() override;

    FIELDS(velocity)
};

/// Tiles the raw image on its object at one texel to a unit, and slides it.
class BgScrollerRawImage : public Engine::UiComponent {
public:
    float speedX = 1;
    float speedY = 0;
    float UVXInit = 0;
    float UVYInit = 0;

    void OnEnable() override { _offset = {UVXInit, UVYInit}; }
    void OnUpdate() override;

private:
    Engine::Vec2 _offset{0};

    FIELDS(speedX, speedY, UVXInit, UVYInit)
};

/// Carries its object round a level circle, from a random point of it.
class CircleAnimation : public Engine::Component {
public:
    float CircleRadiu = 1;
    float Frequency = 1; ///< Radians per second.

    void OnCreate() override;
    void OnEnable() override { _center = Object().Position(); }
    void OnUpdate() override;
    void OnDisable() override { Object().SetPosition(_center); }

private:
    float _time = 0;
    Engine::Vec3 _center{0};

    FIELDS(CircleRadiu, Frequency)
};

} // namespace Gaolwick
