/*
 * Reads whole files, replaces them in one step and locks a folder between processes, mostly by
 * direct POSIX calls. A write fills a draft, flushes it, renames it over the target and then
 * flushes the folder; that order keeps a half-written target from showing. System failures become
 * an `Error` worded from `errno`, so nothing that may change `errno` can come between the failing
 * call and its report.
 */
#include "engine/core/files.h"

#include "engine/core/error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftMark = ".tmp";
// `mkostemp` overwrites these six characters in place and needs them at the very end of the path.
constexpr std::string_view kDraftUnique = "XXXXXX";

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Owns one descriptor and closes it on every way out, exceptions included. It cannot be copied, as
// two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

Error FileError(const std::string& path, const char* action) {
    return Error(path + ": cannot " + action + ": " + std::strerror(errno));
}

void MakeFolderOf(const std::string& path) {
    // A failure shows when the file is made, with a better reason.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
}

// `write` may take only part of the data, so the loop goes on with what is left. A signal that
// interrupts it is no failure; a result of zero is, or the loop might never end.
bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// So that the rename itself outlives a power cut. A folder that cannot be flushed costs nothing but that.
void FlushFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor)
        fsync(descriptor.Get());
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
    // `fread` returns zero both at the end and on a fault; only this tells them apart.
    if (std::ferror(file.get()))
        throw FileError(path, "read");
    return contents;
}

std::string ReadStoredFile(const std::string& path, std::size_t largestSize) {
    // Opening a pipe without a writer waits for one, unless it does not block.
    const Descriptor descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!descriptor)
        throw FileError(path, "open");
    struct stat status {};
    // Asks about the open descriptor and not the path, so the checks hold for the very file that
    // is read, even if the path is replaced meanwhile.
    if (fstat(descriptor.Get(), &status) != 0)
        throw FileError(path, "read");
    if (!S_ISREG(status.st_mode))
        throw Error(path + ": is not a file of its own, but a pipe, device or folder");
    // Checked before the reservation below, which would otherwise claim memory for whatever size
    // the file has.
    if (static_cast<std::uintmax_t>(status.st_size) > largestSize)
        throw Error(path + ": is far too large, at " + std::to_string(status.st_size) + " bytes");

    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = read(descriptor.Get(), block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileError(path, "read");
        if (count == 0)
            return contents;
        // A file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(count) > largestSize)
            throw Error(path + ": is far too large");
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    MakeFolderOf(path);
    const fs::path target(path);
    // The draft lies in the target's own folder because a rename cannot cross file systems. For
    // `saves/a.json` the template is `saves/.a.json.tmpXXXXXX`.
    std::string draft = (target.parent_path() / ("." + target.filename().string())).string();
    draft.append(kDraftMark).append(kDraftUnique);
    // Made with O_CREAT | O_EXCL, which follows no link and fails on any name that exists.
    const Descriptor descriptor(mkostemp(draft.data(), O_CLOEXEC));
    if (!descriptor)
        throw FileError(path, "create its draft");
    // The contents must reach the disk before the rename; otherwise a power cut could leave the
    // new name on missing data.
    const bool isWritten = WriteAll(descriptor.Get(), contents) && fsync(descriptor.Get()) == 0;
    if (!isWritten || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Built before `unlink`, which may overwrite `errno`.
        const Error error = FileError(path, "write");
        unlink(draft.c_str());
        throw error;
    }
    FlushFolder(target.parent_path());
}

bool IsDraftName(std::string_view name) {
    // `.a.tmpQ1w2E3` has 12 characters and the ending takes 10, so the mark is sought at 2. The
    // `min` keeps a shorter name from wrapping below zero.
    const std::size_t mark = name.size() - std::min(name.size(), kDraftMark.size() + kDraftUnique.size());
    return name.size() > 1 + kDraftMark.size() + kDraftUnique.size() && name.front() == '.' &&
           name.substr(mark, kDraftMark.size()) == kDraftMark;
}

FolderLock::FolderLock(const std::string& folder, std::string_view fileName) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string path = (fs::path(folder) / fileName).string();
    // O_NOFOLLOW, so that a link in its place locks nothing elsewhere.
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (_descriptor < 0)
        throw FileError(path, "open its lock");
    int locked = 0;
    while ((locked = flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    // The last three faults are taken to mean that locks are not to be had here: the object then
    // lives on without one.
    if (locked == 0 || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP)
        return;
    // A constructor that throws runs no destructor, so the descriptor is closed by hand, and
    // `errno` is kept across that call.
    const int fault = errno;
    close(_descriptor);
    if (fault == EWOULDBLOCK)
        throw InUse(folder + ": is in use by another process");
    errno = fault;
    throw FileError(path, "lock");
}

// Closing the descriptor lets go of the lock, with no separate unlock. The lock file stays in the
// folder.
FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace Engine
