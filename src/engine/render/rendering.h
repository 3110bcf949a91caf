// Turns the scene into a frame's draw list, and holds the settings that apply to the whole picture.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/property_block.h"

#include <functional>
#include <string_view>

namespace Engine {

class Camera;
class ParticleSystem;
class PassBuilder;
class Renderer;

class Rendering {
public:
    /// From the cheapest to the finest. Only the last smooths edges.
    static constexpr std::array<std::string_view, 3> kQualityLevels{"Low", "Medium", "High"};
    static constexpr int kMediumQuality = 1;

    Rendering();
    ~Rendering();
    static Rendering& Get();

    /// The fraction of the screen's resolution at which cameras draw. The window and the UI keep theirs.
    float renderScale = 1;
    /// How many frames a second the platform's loop may run; 0 for no limit.
    int targetFrameRate = 60;
    bool verticalSync = true;

    int QualityLevel() const { return _qualityLevel; }
    /// Throws for an index outside `kQualityLevels`.
    void SetQualityLevel(int level);
    /// Pixels to the inch, taking the picture for the screen of a phone.
    float ScreenDensity() const;

    /// The properties that every shader can read.
    PropertyBlock& Globals() { return _globals; }

    /// Sets what adds the UI to each list.
    void SetUiSource(std::function<void(UiDrawList&)> source) { _uiSource = std::move(source); }
    const std::function<void(UiDrawList&)>& UiSource() const { return _uiSource; }

    /// Lists what is to be seen now. The list is reused by the next call.
    const DrawList& BuildFrame();

    // For the components, as they are enabled and disabled.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(ParticleSystem& system) { _particleSystems.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(_particleSystems, &system); }
    Camera* MainCamera() const;

private:
    void AddPass(const Camera& camera);
    void AddOverlay(const Color& color);

    int _qualityLevel = kQualityLevels.size() - 1;
    PropertyBlock _globals;
    std::function<void(UiDrawList&)> _uiSource;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<ParticleSystem*> _particleSystems;

    DrawList _list;
    /// One for each pass, because each keeps the mesh of its particles until the frame is drawn.
    std::vector<std::unique_ptr<PassBuilder>> _builders;
};

} // namespace Engine
