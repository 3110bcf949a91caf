#include "engine/render/pass_builder.h"

#include "engine/core/frame_counts.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

/// As content/shaders/Particle.glsl reads it.
constexpr int kGlowingParticle = 16;

Vec4 Row(const Mat4& matrix, int row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

bool IsOnLayers(const Component& component, std::uint32_t mask) {
    return (mask >> component.Object().Layer() & 1) != 0;
}

/// How many renderers ahead of the one at hand the loop asks the memory for what it will read. The renderers, their
/// objects and their meshes lie apart in the heap, and the loop does little with each: waiting for one after another
/// would take most of its time.
constexpr std::size_t kReadAhead = 8;

/// Asks for the lines from `from` up to `to`, which the processor fetches while the loop goes on. It changes nothing.
void FetchAhead(const void* from, const void* to) {
    const char* const first = static_cast<const char*>(from);
    const char* const end = static_cast<const char*>(to);
    for (const char* line = first; line < end; line += 64)
        __builtin_prefetch(line);
    __builtin_prefetch(end - 1);
}

bool HasSomethingToShow(const Renderer& renderer) {
    return renderer.GetMaterial() && renderer.GetMesh() && !renderer.GetMesh()->Indices().empty();
}

void WriteInstance(const Renderer& renderer, DrawInstance& instance) {
    const Mat4& world = renderer.Object().WorldMatrix();
#if defined(__SSE2__)
    // The same floats, moved in four loads and four shuffles in place of one at a time.
    __m128 first = _mm_loadu_ps(&world[0].x), second = _mm_loadu_ps(&world[1].x);
    __m128 third = _mm_loadu_ps(&world[2].x), fourth = _mm_loadu_ps(&world[3].x);
    _MM_TRANSPOSE4_PS(first, second, third, fourth);
    _mm_storeu_ps(&instance.world[0].x, first);
    _mm_storeu_ps(&instance.world[1].x, second);
    _mm_storeu_ps(&instance.world[2].x, third);
#else
    instance.world = {Row(world, 0), Row(world, 1), Row(world, 2)};
#endif
    const Material& material = *renderer.GetMaterial();
    const std::size_t count = std::min(material.objectProperties.size(), kMaxObjectProperties);
    const PropertyId* const ids = material.objectProperties.data();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const PropertyId id = ids[slot];
        const Vec4* own = renderer.Properties().FindVector(id);
        instance.properties[slot] = own ? *own : material.properties.GetVector(id);
    }
}

} // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const auto up = [](float along) { return along > 0 ? ~0u : 0u; };
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        Vec4 plane(0, 0, 0, 1);
        if (const int axis = static_cast<int>(lane / 2); axis < 3)
            plane = lane % 2 == 0 ? Row(viewProjection, 3) + Row(viewProjection, axis)
                                  : Row(viewProjection, 3) - Row(viewProjection, axis);
        _x[lane] = plane.x;
        _y[lane] = plane.y;
        _z[lane] = plane.z;
        _w[lane] = plane.w;
        _xUp[lane] = up(plane.x);
        _yUp[lane] = up(plane.y);
        _zUp[lane] = up(plane.z);
    }
}

// The same products and sums, in the same order, for four planes at once.
bool Frustum::MaySee(const Bounds& bounds) const {
#if defined(__SSE2__)
    const auto pick = [](const std::uint32_t* up, __m128 least, __m128 greatest) {
        const __m128 mask = _mm_castsi128_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(up)));
        return _mm_or_ps(_mm_and_ps(mask, greatest), _mm_andnot_ps(mask, least));
    };
    const __m128 leastX = _mm_set1_ps(bounds.min.x), greatestX = _mm_set1_ps(bounds.max.x);
    const __m128 leastY = _mm_set1_ps(bounds.min.y), greatestY = _mm_set1_ps(bounds.max.y);
    const __m128 leastZ = _mm_set1_ps(bounds.min.z), greatestZ = _mm_set1_ps(bounds.max.z);
    for (std::size_t lane = 0; lane < kLanes; lane += 4) {
        __m128 innermost = _mm_mul_ps(_mm_load_ps(&_x[lane]), pick(&_xUp[lane], leastX, greatestX));
        innermost = _mm_add_ps(innermost, _mm_mul_ps(_mm_load_ps(&_y[lane]), pick(&_yUp[lane], leastY, greatestY)));
        innermost = _mm_add_ps(innermost, _mm_mul_ps(_mm_load_ps(&_z[lane]), pick(&_zUp[lane], leastZ, greatestZ)));
        if (_mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(innermost, _mm_load_ps(&_w[lane])), _mm_setzero_ps())) != 0)
            return false;
    }
    return true;
#else
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        const float innermost = _x[lane] * (_xUp[lane] ? bounds.max.x : bounds.min.x) +
                                _y[lane] * (_yUp[lane] ? bounds.max.y : bounds.min.y) +
                                _z[lane] * (_zUp[lane] ? bounds.max.z : bounds.min.z);
        if (innermost + _w[lane] < 0)
            return false;
    }
    return true;
#endif
}

PassBuilder::PassBuilder() {
    // Its corners, which the shader turns to face the camera.
    std::array<MeshVertex, 4> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner].uv = std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}[corner];
    _particleSquare.Set(corners, std::array{0u, 1u, 2u, 0u, 2u, 3u});
}

void PassBuilder::Build(const Camera& camera, std::span<Renderer* const> renderers,
                        std::span<ParticleSystem* const> particleSystems, DrawList& list) {
    const Mat4 viewProjection = camera.ViewProjection();
    const Frustum frustum(viewProjection);
    const std::size_t firstDraw = list.draws.size();

    _visible.clear();
    _last.resize(renderers.size());
    _nowDraw.assign(_lastKeys.size(), kNotYet);
    const bool isSameView = std::exchange(_lastViewProjection, viewProjection) == viewProjection;
    // Unchecked, as the loop goes through every renderer in every frame.
    Last* const lasts = _last.data();
    const DrawKey* const lastKeys = _lastKeys.data();
    const std::size_t lastKeyCount = _lastKeys.size();
    std::uint32_t* const nowDraws = _nowDraw.data();
    const std::size_t count = renderers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The renderer itself first, up to the values that only a few have, then, once it has come, its object and
        // its mesh up to its bind poses.
        if (i + kReadAhead < count) {
            const Renderer* ahead = renderers.data()[i + kReadAhead];
            FetchAhead(ahead, &ahead->_properties);
        }
        if (i + kReadAhead / 2 < count) {
            const Renderer& ahead = *renderers.data()[i + kReadAhead / 2];
            FetchAhead(&ahead.Object(), &ahead.Object() + 1);
            if (const Mesh* mesh = ahead.GetMesh().get())
                FetchAhead(mesh, &mesh->BindPoses() + 1);
        }
        const Renderer* renderer = renderers.data()[i];
        if (!IsOnLayers(*renderer, camera.cullingMask) || !HasSomethingToShow(*renderer))
            continue;
        Last& last = lasts[i];
        // Most of a prison stands still under a still camera. Bounds measured again may be the same, and are then
        // tested again to the same answer.
        const Bounds& bounds = renderer->WorldBounds();
        if (!isSameView || renderer->_boundsMeasurement != last.boundsMeasurement) {
            last.boundsMeasurement = renderer->_boundsMeasurement;
            last.maySee = frustum.MaySee(bounds);
        }
        if (!last.maySee)
            continue;
        std::size_t draw;
        // Most renderers join the draw that they joined in the last frame, or are the first of it in this one.
        const DrawKey key{renderer->GetMesh().get(), renderer->GetMaterial().get(), renderer->_isMirrored};
        if (last.draw < lastKeyCount && lastKeys[last.draw] == key && key.mesh->BindPoses().empty()) {
            std::uint32_t& now = nowDraws[last.draw];
            if (now == kNotYet) {
                now = static_cast<std::uint32_t>(list.draws.size() - firstDraw);
                list.draws.push_back({.mesh = key.mesh,
                                      .material = key.material,
                                      .firstBone = static_cast<std::uint32_t>(list.bones.size()),
                                      .mirrored = key.mirrored});
            }
            last.draw = now;
            draw = firstDraw + now;
        } else {
            draw = DrawFor(*renderer, firstDraw, last.draw, list);
        }
        ++list.draws.data()[draw].instanceCount;
        _visible.push_back({renderer, draw});
    }
    _lastKeys.clear();
    for (std::size_t draw = firstDraw; draw < list.draws.size(); ++draw) {
        const MeshDraw& made = list.draws[draw];
        _lastKeys.push_back(made.boneCount == 0 ? DrawKey{made.mesh, made.material, made.mirrored} : DrawKey{});
    }
    WriteInstances(std::span(list.draws).subspan(firstDraw), list);
    FrameCounts& counts = FrameCounts::Get();
    counts.renderersSeen += static_cast<int>(renderers.size());
    counts.renderersDrawn += static_cast<int>(_visible.size());

    const std::size_t firstParticle = list.instances.size();
    for (const ParticleSystem* system : particleSystems)
        if (IsOnLayers(*system, camera.cullingMask))
            AddParticles(*system, frustum, list);
    AddParticleDraw(firstParticle, list);

    // The first instance tells the order in which the draws were found, which keeps the result repeatable.
    const std::span<MeshDraw> draws = std::span(list.draws).subspan(firstDraw);
    std::ranges::sort(draws, {},
                      [](const MeshDraw& draw) { return std::pair(draw.material->renderQueue, draw.firstInstance); });

    const SceneObject& eye = camera.Object();
    list.passes.push_back({viewProjection, eye.Right(), eye.Up(), eye.Forward(), camera.clearColor,
                           camera.targetTexture.get(), static_cast<std::uint32_t>(firstDraw),
                           static_cast<std::uint32_t>(draws.size())});
}

std::size_t PassBuilder::DrawFor(const Renderer& renderer, std::size_t firstDraw, std::uint32_t& last, DrawList& list) {
    const Mesh* mesh = renderer.GetMesh().get();
    // Known with the bounds, which the pass has just asked for.
    const DrawKey key{mesh, renderer.GetMaterial().get(), renderer._isMirrored};
    const auto made = [&](std::uint32_t firstBone, std::uint32_t boneCount) {
        list.draws.push_back({.mesh = key.mesh,
                              .material = key.material,
                              .firstBone = firstBone,
                              .boneCount = boneCount,
                              .mirrored = key.mirrored});
        last = static_cast<std::uint32_t>(list.draws.size() - 1 - firstDraw);
        return list.draws.size() - 1;
    };
    const auto firstBone = static_cast<std::uint32_t>(list.bones.size());
    // Only a skinned mesh has bones to follow, and a draw with bones is never shared.
    if (!mesh->BindPoses().empty()) {
        renderer.AppendBones(list.bones);
        if (const auto boneCount = static_cast<std::uint32_t>(list.bones.size()) - firstBone; boneCount != 0)
            return made(firstBone, boneCount);
    }

    // No two draws without bones share a mesh, a material and a side. So the draw that has the key of one of the last
    // frame's is the one that was made for it, and the search finds none where none was made.
    std::size_t known = last;
    if (known >= _lastKeys.size() || !(_lastKeys[known] == key))
        known = static_cast<std::size_t>(std::ranges::find(_lastKeys, key) - _lastKeys.begin());
    if (known < _lastKeys.size()) {
        std::uint32_t& now = _nowDraw[known];
        if (now == kNotYet) {
            now = static_cast<std::uint32_t>(list.draws.size() - firstDraw);
            return made(firstBone, 0);
        }
        last = now;
        return firstDraw + now;
    }
    // A key that the last frame had no draw of, which only a draw made in this frame can have.
    for (std::size_t index = firstDraw; index < list.draws.size(); ++index) {
        const MeshDraw& draw = list.draws[index];
        if (draw.mesh == key.mesh && draw.material == key.material && draw.mirrored == key.mirrored &&
            draw.boneCount == 0) {
            last = static_cast<std::uint32_t>(index - firstDraw);
            return index;
        }
    }
    return made(firstBone, 0);
}

void PassBuilder::WriteInstances(std::span<MeshDraw> draws, DrawList& list) const {
    auto end = static_cast<std::uint32_t>(list.instances.size());
    for (MeshDraw& draw : draws) {
        draw.firstInstance = end;
        end += std::exchange(draw.instanceCount, 0);
    }
    list.instances.resize(end);
    MeshDraw* const drawAt = list.draws.data();
    DrawInstance* const instanceAt = list.instances.data();
    for (const Visible& visible : _visible) {
        MeshDraw& draw = drawAt[visible.draw];
        WriteInstance(*visible.renderer, instanceAt[draw.firstInstance + draw.instanceCount++]);
    }
}

// As content/shaders/Particle.glsl reads them: the middle and the radius, the angle and the look, and the colour. An
// effect is small, so it is seen or left out whole, by the box around all its particles.
void PassBuilder::AddParticles(const ParticleSystem& system, const Frustum& frustum, DrawList& list) {
    if (system.Particles().empty())
        return;
    const Mat4& world = system.Object().WorldMatrix();
    const float scale = system.local ? glm::length(Vec3(world[1])) : 1;
    const auto look = static_cast<float>(static_cast<int>(system.shape) + (system.glowing ? kGlowingParticle : 0));

    const std::size_t first = list.instances.size();
    Bounds around{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Particle& particle : system.Particles()) {
        const Vec3 position = system.local ? TransformPoint(world, particle.position) : particle.position;
        const float radius = particle.size * scale * 0.5f;
        around.Encapsulate({position - radius, position + radius});
        std::array<Vec4, kMaxObjectProperties>& values = list.instances.emplace_back().properties;
        values[0] = Vec4(position, radius);
        values[1] = Vec4(particle.angle * kDegToRad, look, 0, 0);
        values[2] = Vec4(particle.color.r, particle.color.g, particle.color.b, particle.color.a);
    }
    if (!frustum.MaySee(around))
        list.instances.resize(first);
}

void PassBuilder::AddParticleDraw(std::size_t firstParticle, DrawList& list) {
    if (list.instances.size() == firstParticle)
        return;
    list.draws.push_back({.mesh = &_particleSquare,
                          .material = Material::Load("Particle").get(),
                          .firstInstance = static_cast<std::uint32_t>(firstParticle),
                          .instanceCount = static_cast<std::uint32_t>(list.instances.size() - firstParticle)});
}

} // namespace Engine
