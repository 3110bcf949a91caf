/*
 * Keeps a run's index of the files below the asset folder and turns loose, case-insensitive
 * addresses into exact paths. The index is built when the run state first creates it, and the
 * functions share that one instance. Find resolves an address and Require turns a miss into an
 * error; Read, ReaderOf and DiskPath expect the exact path that comes out of them. Contents given
 * to Provide stay in memory and win over the disk when read.
 */
#include "engine/assets/assets.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

#include <filesystem>
#include <set>
#include <unordered_map>

namespace Engine::Assets {
namespace {

struct Package {
    std::string folder = GetHost().AssetFolder();
    std::set<std::string> paths;
    /// The paths, under their lower-case file names.
    std::unordered_map<std::string, std::vector<std::string>> byFileName;
    std::unordered_map<std::string, std::string> provided;

    Package() {
        namespace fs = std::filesystem;
        // With an error code, a missing folder ends the walk instead of throwing; the list stays
        // empty, which Open reports.
        std::error_code error;
        // The empty last part makes the root end in a slash, so cutting its length off
        // "assets/ui/a.png" leaves "ui/a.png".
        const fs::path root = fs::path(folder) / "";
        for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
            if (entry->is_regular_file(error) && !entry->path().filename().string().starts_with('.'))
                Add(entry->path().generic_string().substr(root.generic_string().size()));
    }

    // A known path is not filed again: twice under its file name, it would look ambiguous to
    // FindEnding.
    void Add(const std::string& path) {
        if (paths.insert(path).second)
            byFileName[ToLower(path.substr(path.rfind('/') + 1))].push_back(path);
    }

    // `ending` must already be in lower case, as the keys of byFileName are.
    std::optional<std::string> FindEnding(const std::string& ending) const {
        const auto candidates = byFileName.find(ending.substr(ending.rfind('/') + 1));
        if (candidates == byFileName.end())
            return std::nullopt;
        std::vector<std::string> matches;
        for (const std::string& path : candidates->second) {
            const std::string lower = ToLower(path);
            // A match of the whole path wins outright, even when deeper files end the same way.
            if (lower == ending)
                return path;
            // The slash keeps to whole folder names: "ui/a.png" fits "menu/ui/a.png" but not
            // "gui/a.png".
            if (lower.ends_with('/' + ending))
                matches.push_back(path);
        }
        if (matches.size() > 1)
            throw Error(Format("The address \"{0}\" fits both {1} and {2}", ending, matches[0], matches[1]));
        return matches.empty() ? std::nullopt : std::optional(matches[0]);
    }
};

} // namespace

void Open() {
    const Package& package = RunState<Package>();
    if (package.paths.empty())
        throw Error(Format("The asset package at {0} is missing or empty", package.folder));
}

// Given .svg and .png, "UI/Icon.PNG" is cut to "ui/icon" and tried as "ui/icon.svg" first, so the
// order of `extensions` decides, not the one in the address.
std::optional<std::string> Find(std::string_view address, Extensions extensions) {
    std::string stem = ToLower(address);
    for (const std::string_view extension : extensions)
        if (stem.ends_with(extension))
            stem.resize(stem.size() - extension.size());
    for (const std::string_view extension : extensions)
        if (auto path = RunState<Package>().FindEnding(stem + std::string(extension)))
            return path;
    return std::nullopt;
}

std::string Require(std::string_view address, Extensions extensions) {
    if (auto path = Find(address, extensions))
        return *path;
    std::string kinds;
    for (const std::string_view extension : extensions)
        kinds.append(kinds.empty() ? "" : " or ").append(extension);
    throw Error(Format("No {0} asset has the address \"{1}\"", kinds, address));
}

// Unlike Find, this compares case exactly. The added slash keeps "ui" from matching "ui2/a.png".
std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<std::string> found;
    for (const std::string& path : RunState<Package>().paths)
        if (path.starts_with(prefix) && path.ends_with(extension))
            found.push_back(path);
    return found;
}

std::string Read(const std::string& path) {
    const Package& package = RunState<Package>();
    const auto provided = package.provided.find(path);
    return provided != package.provided.end() ? provided->second : ReadFile(DiskPath(path));
}

// The reader holds its own copy of the bytes or the disk path, so a later Provide does not change
// it.
std::function<std::string()> ReaderOf(const std::string& path) {
    const Package& package = RunState<Package>();
    if (const auto provided = package.provided.find(path); provided != package.provided.end())
        return [bytes = provided->second] { return bytes; };
    return [diskPath = DiskPath(path)] { return ReadFile(diskPath); };
}

std::string DiskPath(const std::string& path) {
    return RunState<Package>().folder + '/' + path;
}

Json LoadJson(std::string_view address) {
    const std::string path = Require(address, {".json"});
    return Json::Parse(Read(path), path);
}

void Provide(const std::string& path, std::string contents) {
    Package& package = RunState<Package>();
    package.Add(path);
    package.provided[path] = std::move(contents);
}

} // namespace Engine::Assets
