// Reads binary glTF. The format is right-handed with linear colours, so x is negated, triangles are wound the other
// way, and colours become sRGB. Materials are known by their names alone, and images are passed over.
#pragma once

#include "engine/render/model.h"

namespace Engine {

/// Throws an `Error` that names `path` and the fault.
Model ReadGltf(const std::string& path, std::string_view bytes);

} // namespace Engine
