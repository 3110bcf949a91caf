// The folder of rotating save files. It knows files and their order, and nothing of what is in them.
// A write either leaves a whole new file or changes nothing, and a new file is always the last in the order,
// whatever the device clock says. Every failure is an exception.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Gaolwick {

class SaveFolder {
public:
    explicit SaveFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool Exists() const;

    // The names of all files in the folder, oldest first. A missing folder has none.
    std::vector<std::string> List() const;

    std::string Read(const std::string& name) const;

    // Creates or replaces a file, and the folder if need be.
    void Write(const std::string& name, std::string_view text) const;

    void Remove(const std::string& name) const;

private:
    std::string _path;
};

} // namespace Gaolwick
