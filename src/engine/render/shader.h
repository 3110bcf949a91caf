// A GLSL ES 3.00 program from content/shaders/. One file holds both stages: the device compiles it with VERTEX defined
// and again with FRAGMENT, and defines SKINNED for meshes that bones move. `#include "name"` pastes another file in.
#pragma once

#include "engine/render/device_resource.h"

#include <string>
#include <string_view>

namespace Engine {

class Shader : public DeviceResource {
public:
    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}
    /// The shader of that name, loaded once in a run. Throws when it or one of its includes is missing.
    static std::shared_ptr<Shader> Load(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

private:
    std::string _name;
    std::string _source;
};

} // namespace Engine
