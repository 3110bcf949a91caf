// Photographs a template or a model with the real renderer, as the level's camera would see it.
#pragma once

#include "engine/core/math.h"
#include "platform/gl/image.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Platform {
class OffscreenRenderer;
}

namespace Engine {
class Runtime;
class HeadlessHost;
} // namespace Engine

namespace Dev {

struct ModelShot {
    /// Templates, models or one scene. Several templates are laid out in rows.
    std::vector<std::string> addresses;
    /// The point in the middle of the picture, and half the height of the view. Without them the subject fills it.
    std::optional<Engine::Vec3> aim;
    std::optional<float> zoom;
    float pitch = 35;
    float yaw = 45;
    /// The time of day whose light it gets.
    float hour = 12;
    /// A clip for every skeleton or crowd character to play.
    std::string clip;
    /// How long effects and clips run before the picture is taken.
    float seconds = 0;
    Engine::Color background{0.56f, 0.69f, 0.42f, 1};
    /// Called after the picture with what stands on the stage and a way to photograph it again as it is, before it is
    /// cleared away. Nothing moves on meanwhile, so that two pictures differ only where the stage was changed.
    std::function<void(Engine::SceneObject& stage, const std::function<Platform::Image()>& capture)> again;
};

/// Needs a running engine in which nothing else is to be seen. The picture has the host's screen size, and a template's
/// objects are gone again afterwards.
Platform::Image TakeModelShot(const ModelShot& shot, Engine::Runtime& runtime, Engine::HeadlessHost& host,
                              Platform::OffscreenRenderer& renderer);

} // namespace Dev
