#include "game/framework/save/save_folder.h"

#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>

namespace Gaolwick {
namespace {

namespace fs = std::filesystem;

struct Entry {
    fs::file_time_type written;
    std::string name;

    auto operator<=>(const Entry&) const = default;
};

// A save file is never changed after it is written, so its modification time is its creation time.
std::vector<Entry> EntriesOldestFirst(const fs::path& folder) {
    std::vector<Entry> entries;
    if (!fs::is_directory(folder))
        return entries;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.is_regular_file())
            entries.push_back({file.last_write_time(), file.path().filename().string()});
    std::sort(entries.begin(), entries.end());
    return entries;
}

// File systems round times, the coarsest to two seconds, so the step grows until it shows.
void DateAfter(const fs::path& path, fs::file_time_type earlier) {
    using namespace std::chrono_literals;
    for (auto step = 1ms; step <= 10s && fs::last_write_time(path) <= earlier; step *= 10)
        fs::last_write_time(path, earlier + step);
}

} // namespace

bool SaveFolder::Exists() const {
    std::error_code ignored;
    return fs::is_directory(_path, ignored);
}

std::vector<std::string> SaveFolder::List() const {
    std::vector<std::string> names;
    for (Entry& entry : EntriesOldestFirst(_path))
        names.push_back(std::move(entry.name));
    return names;
}

std::string SaveFolder::Read(const std::string& name) const {
    return Engine::ReadFile(fs::path(_path) / name);
}

void SaveFolder::Write(const std::string& name, std::string_view text) const {
    const std::vector<Entry> earlier = EntriesOldestFirst(_path);
    const fs::path path = fs::path(_path) / name;
    // The draft lies beside the folder, where neither loading nor rotation can take it for a save.
    Engine::WriteFileAtomically(path, text, _path + ".tmp");
    if (!earlier.empty())
        DateAfter(path, earlier.back().written);
}

void SaveFolder::Remove(const std::string& name) const {
    fs::remove(fs::path(_path) / name);
}

} // namespace Gaolwick
