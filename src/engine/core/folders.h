// Folders that tests and tools need: one to scribble in, and the asset package beside the running program.
#pragma once

#include <string>

namespace Engine {

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// The asset package that the build puts beside every program, whatever the working directory.
std::string BundledAssetFolder();

} // namespace Engine
