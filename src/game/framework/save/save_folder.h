// The folder of rotating save files. It knows files and their order, and nothing of what is in them.
// A write either leaves a whole new file or changes nothing, and a new file is always the last in the order,
// whatever the device clock says. Every failure is an exception.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Gaolwick {

class SaveFolder {
public:
    /// Far above any real save, which is tens of kilobytes even late in the game.
    static constexpr std::size_t kLargestFile = 16 << 20;

    explicit SaveFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    /// Throws when it cannot tell.
    bool Exists() const;

    /// Whether the game wrote a file of this name: a save, `SaveData-....sav`, or a debug build's copy of one, `.json`.
    static bool IsGameFile(std::string_view name);
    static bool IsSave(std::string_view name);

    // The names of the game's files in the folder, oldest first. A missing folder has none; one that cannot be read
    // throws. Whatever else lies there, and a file whose time cannot be read, is passed over.
    std::vector<std::string> List() const;
    /// The names of the game's files that `List` passes over as no regular file: pipes, devices, folders, and links
    /// to them or to nothing.
    std::vector<std::string> NotFiles() const;

    /// Reads a regular file of at most `kLargestFile` bytes.
    std::string Read(const std::string& name) const;

    // Creates or replaces a file, and the folder if need be.
    void Write(const std::string& name, std::string_view text) const;

    void Remove(const std::string& name) const;

    /// Dates the saves of `oldestFirst` one after the other, and each debug copy with its save, so that `List` gives
    /// them in this order. The newest keeps its time. A time that cannot be set is left as it was.
    void DateInOrder(const std::vector<std::string>& oldestFirst) const;

    /// What rotation removes from `oldestFirst`, the game's files before the one just written: all but the
    /// `keptSaves` newest saves that `isUnreadable` does not name, and the unreadable ones older than those, so that
    /// damaged files never push out good ones. A debug copy goes with its save, or when it is older than all that stay.
    static std::vector<std::string> Surplus(const std::vector<std::string>& oldestFirst, int keptSaves,
                                            const std::function<bool(const std::string&)>& isUnreadable);

private:
    std::string _path;
};

} // namespace Gaolwick
