// The base of what a render device keeps a copy of: textures and meshes. A device files its copy under the resource's
// identity, refreshes it when the version has moved on, and drops it once the identity has expired.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    /// Lives exactly as long as the resource. Its address is not reused while a weak pointer to it exists.
    const std::shared_ptr<char>& Identity() const { return _identity; }
    /// Starts at 1 and grows with every change.
    std::uint32_t Version() const { return _version; }

protected:
    ~DeviceResource() = default;
    std::uint32_t NextVersion() { return ++_version; }

private:
    std::shared_ptr<char> _identity = std::make_shared<char>();
    std::uint32_t _version = 1;
};

} // namespace Engine
