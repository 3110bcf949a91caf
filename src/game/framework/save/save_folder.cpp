#include "game/framework/save/save_folder.h"

#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace Gaolwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "SaveData-";
constexpr std::string_view kSave = ".sav";
constexpr std::string_view kCopy = ".json";

struct Entry {
    fs::file_time_type written;
    std::string name;

    auto operator<=>(const Entry&) const = default;
};

std::string_view Stem(std::string_view name) {
    return name.substr(0, name.rfind('.'));
}

/// Neither the folder nor any file in its place is there. Any other fault means that saves may lie there unseen.
bool IsMissing(const std::error_code& fault) {
    return fault == std::errc::no_such_file_or_directory || fault == std::errc::not_a_directory;
}

// A save file is never changed after it is written, so its modification time is its creation time. The names of the
// game's that are no regular file go into `notFiles`, when it is given.
std::vector<Entry> EntriesOldestFirst(const fs::path& folder, std::vector<std::string>* notFiles = nullptr) {
    std::vector<Entry> entries;
    std::error_code fault;
    fs::directory_iterator file(folder, fault);
    // A folder that cannot be read is no empty one: a new game in it would bury the saves.
    if (IsMissing(fault))
        return entries;
    for (fs::directory_iterator end; !fault && file != end; file.increment(fault)) {
        const std::string name = file->path().filename().string();
        std::error_code passedOver;
        // A time that the library cannot hold, such as one far in the future, makes the file unknown, not fatal.
        if (!SaveFolder::IsGameFile(name))
            continue;
        if (!file->is_regular_file(passedOver)) {
            if (notFiles)
                notFiles->push_back(name);
            continue;
        }
        if (const fs::file_time_type written = file->last_write_time(passedOver); !passedOver)
            entries.push_back({written, name});
    }
    if (fault)
        throw fs::filesystem_error("The save folder cannot be listed", folder, fault);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// File systems round times, the coarsest to two seconds, so the step grows until it shows.
void DateAfter(const fs::path& path, fs::file_time_type earlier) {
    using namespace std::chrono_literals;
    std::error_code fault;
    for (auto step = 1ms; step <= 10s && !fault && fs::last_write_time(path, fault) <= earlier; step *= 10)
        fs::last_write_time(path, earlier + step, fault);
}

/// Drafts of this folder's files that a killed game left behind.
void RemoveDrafts(const fs::path& folder) {
    std::error_code fault;
    for (fs::directory_iterator file(folder, fault), end; !fault && file != end; file.increment(fault)) {
        const std::string name = file->path().filename().string();
        std::error_code ignored;
        if (Engine::IsDraftName(name) && name.substr(1).starts_with(kPrefix))
            fs::remove(file->path(), ignored);
    }
}

} // namespace

bool SaveFolder::Exists() const {
    std::error_code fault;
    const bool isFolder = fs::is_directory(_path, fault);
    if (fault && !IsMissing(fault))
        throw fs::filesystem_error("The save folder cannot be looked at", _path, fault);
    return isFolder;
}

bool SaveFolder::IsSave(std::string_view name) {
    return name.starts_with(kPrefix) && name.ends_with(kSave);
}

bool SaveFolder::IsGameFile(std::string_view name) {
    return name.starts_with(kPrefix) && (name.ends_with(kSave) || name.ends_with(kCopy));
}

std::vector<std::string> SaveFolder::List() const {
    std::vector<std::string> names;
    for (Entry& entry : EntriesOldestFirst(_path))
        names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::string> SaveFolder::NotFiles() const {
    std::vector<std::string> names;
    EntriesOldestFirst(_path, &names);
    std::ranges::sort(names);
    return names;
}

std::string SaveFolder::Read(const std::string& name) const {
    return Engine::ReadStoredFile((fs::path(_path) / name).string(), kLargestFile);
}

void SaveFolder::Write(const std::string& name, std::string_view text) const {
    const std::vector<Entry> earlier = EntriesOldestFirst(_path);
    const fs::path path = fs::path(_path) / name;
    Engine::WriteFileAtomically(path.string(), text);
    if (!earlier.empty())
        DateAfter(path, earlier.back().written);
    RemoveDrafts(_path);
}

void SaveFolder::Remove(const std::string& name) const {
    fs::remove(fs::path(_path) / name);
}

void SaveFolder::DateInOrder(const std::vector<std::string>& oldestFirst) const {
    using namespace std::chrono_literals;
    std::error_code fault;
    std::optional<fs::file_time_type> newest;
    for (const std::string& name : oldestFirst)
        if (const fs::file_time_type written = fs::last_write_time(fs::path(_path) / name, fault); !fault)
            newest = std::max(newest.value_or(written), written);
    if (!newest)
        return;
    // Two seconds apart, which the coarsest file systems still tell apart.
    fs::file_time_type time = *newest - 2s * static_cast<int>(oldestFirst.size() - 1);
    for (const std::string& name : oldestFirst) {
        for (const std::string& file : {name, std::string(Stem(name)) + std::string(kCopy)})
            if (fs::exists(fs::path(_path) / file, fault))
                fs::last_write_time(fs::path(_path) / file, time, fault);
        time += 2s;
    }
}

std::vector<std::string> SaveFolder::Surplus(const std::vector<std::string>& oldestFirst, int keptSaves,
                                             const std::function<bool(const std::string&)>& isUnreadable) {
    // Walking back from the newest, everything before the last save that is kept goes.
    std::set<std::string_view> keptStems;
    std::size_t firstKept = oldestFirst.size();
    for (std::size_t i = oldestFirst.size(); i-- > 0 && keptSaves > 0;) {
        const std::string& name = oldestFirst[i];
        if (!IsSave(name))
            continue;
        keptStems.insert(Stem(name));
        firstKept = i;
        keptSaves -= isUnreadable(name) ? 0 : 1;
    }
    std::vector<std::string> surplus;
    for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
        const std::string& name = oldestFirst[i];
        if (i < firstKept && !keptStems.contains(Stem(name)))
            surplus.push_back(name);
    }
    return surplus;
}

} // namespace Gaolwick
