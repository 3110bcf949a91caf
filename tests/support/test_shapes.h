// Small meshes and scenes for the tests of drawing.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

/// A square of this side around the origin, whose front is seen when looking along +z.
inline std::shared_ptr<Engine::Mesh> MakeSquare(float side = 1, Engine::Color32 color = {},
                                                std::string name = "Square") {
    std::vector<Engine::MeshVertex> vertices;
    // The corners lie at 1 from the middle on each axis, so half the side scales them: side 2
    // gives corners at -1 and 1.
    for (const Engine::Vec3 corner : {Engine::Vec3(-1, -1, 0), {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}})
        vertices.push_back({corner * side * 0.5f, Engine::kUp, color});
    auto mesh = std::make_shared<Engine::Mesh>(std::move(name));
    // Both triangles share the edge from corner 0 to corner 2 and run the same way round, so both
    // face the same side.
    mesh->Set(vertices, std::array{0u, 1u, 2u, 0u, 2u, 3u});
    return mesh;
}

inline Engine::Ref<Engine::MeshRenderer> Place(std::shared_ptr<Engine::Mesh> mesh, Engine::Vec3 position,
                                               const char* material = "Lit",
                                               Engine::Ref<Engine::SceneObject> parent = {}) {
    // The mesh's name is read here, before the pointer is given away by the move below.
    const auto renderer = Engine::SceneObject::Create(mesh->Name(), parent)->AddComponent<Engine::MeshRenderer>();
    renderer->Object().SetPosition(position);
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterial(Engine::Material::Load(material));
    return renderer;
}

inline testing::AssertionResult IsNear(const Engine::Vec3& a, const Engine::Vec3& b, float tolerance = 0.01f) {
    // Compares the straight distance and not each axis: 0.008 off on all three is about 0.0139,
    // which fails at 0.01. A distance equal to the tolerance passes.
    if (glm::length(a - b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}
