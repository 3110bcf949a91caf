// Whole-file reading and writing. Each function throws an `Error` that names the path and the fault.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

std::string ReadFile(const std::string& path);

/// Writes `temporaryPath`, flushes it to the disk and renames it to `path`, making folders as needed. Whatever
/// happens, `path` holds either its old contents or all of the new. Both paths must be on one file system.
void WriteFileAtomically(const std::string& path, std::string_view contents, const std::string& temporaryPath);

} // namespace Engine
