// The asset package: a folder of files that are found by address (see docs/templates.md).
#pragma once

#include "engine/core/json.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Assets {

using Extensions = std::initializer_list<std::string_view>;

/// Reads the list of the package's files; the first lookup does it too. Throws when the folder is missing or empty.
void Open();

/// The path within the package of the file with this address and one of these extensions (such as ".json"), tried in
/// order. An address may carry one of the extensions, which is then ignored. Throws when it fits two files.
std::optional<std::string> Find(std::string_view address, Extensions extensions);
/// The same, but throws when there is none.
std::string Require(std::string_view address, Extensions extensions);

/// The paths of all files below `folder` ("" for the whole package) that have this extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The bytes of the file at `path` within the package.
std::string Read(const std::string& path);
/// What reads that file when called, on any thread: the package itself is looked at now.
std::function<std::string()> ReaderOf(const std::string& path);
/// Where that file is on the disk, for libraries that open files themselves.
std::string DiskPath(const std::string& path);

/// Finds, reads and parses a ".json" asset.
Json LoadJson(std::string_view address);

/// Puts a file into this run's package from memory, over any on the disk. For tests.
void Provide(const std::string& path, std::string contents);

} // namespace Engine::Assets
