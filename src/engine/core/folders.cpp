/*
 * Makes and removes a scratch folder, and finds the assets through Linux's link to the running
 * program.
 */
#include "engine/core/folders.h"

#include "engine/core/error.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "gaolwick-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw Error("Cannot make the temporary folder " + _path);
}

TempFolder::~TempFolder() {
    // Takes the error-code overload, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string BundledAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

} // namespace Engine
