#include "engine/core/files.h"

#include "engine/core/error.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

Error FileError(const std::string& path, const char* action) {
    return Error(path + ": cannot " + action + ": " + std::strerror(errno));
}

void MakeFolderOf(const std::string& path) {
    // A failure shows when the file is opened, with a better reason.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

} // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw FileError(path, "open");
    std::string contents;
    // Growing by doubling would hold a piece of music twice over. A pipe has no size, and grows all the same.
    std::error_code hasNoSize;
    if (const std::uintmax_t size = std::filesystem::file_size(path, hasNoSize); !hasNoSize)
        contents.reserve(size);
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        contents.append(block.data(), count);
    if (std::ferror(file.get()))
        throw FileError(path, "read");
    return contents;
}

void WriteFileAtomically(const std::string& path, std::string_view contents, const std::string& temporaryPath) {
    MakeFolderOf(path);
    MakeFolderOf(temporaryPath);
    const File file(std::fopen(temporaryPath.c_str(), "wb"));
    if (!file)
        throw FileError(temporaryPath, "create");
    const bool isWritten = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!isWritten || std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        const Error error = FileError(path, "write");
        std::remove(temporaryPath.c_str());
        throw error;
    }
}

} // namespace Engine
