// Whole-file reading and writing. Each function throws an `Error` that names the path and the fault.
#pragma once

#include "engine/core/error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

std::string ReadFile(const std::string& path);

/// Reads a file that the user's folders hold, where anything may lie: it takes only a regular file (through links) of
/// at most `largestSize` bytes, and never waits on a pipe or a device.
std::string ReadStoredFile(const std::string& path, std::size_t largestSize);

/// Writes a new file beside `path`, flushes it to the disk and renames it to `path`, making folders as needed. Whatever
/// happens, `path` holds either its old contents or all of the new. The draft has a name of its own, `.NAME.tmp` and
/// six more characters, and is made afresh: nothing that already lies in the folder, neither a link nor a pipe, is
/// opened.
void WriteFileAtomically(const std::string& path, std::string_view contents);

/// Whether a file name is that of a draft of `WriteFileAtomically`, for instance one that a killed process left.
bool IsDraftName(std::string_view name);

/// An advisory lock on a file of a folder, held for as long as the object lives: while one process holds it, no other
/// can take it. The folder and the file are made if need be; an existing file is not changed. A folder whose file
/// system keeps no locks is used unlocked.
class FolderLock {
public:
    /// What the constructor throws when another process holds the lock.
    struct InUse : Error {
        using Error::Error;
    };

    FolderLock(const std::string& folder, std::string_view fileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Engine
