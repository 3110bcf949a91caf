// Writes the save files on a thread of its own, so that no frame waits for the cipher or the disk. Files are written
// one at a time, in the order in which they were asked for. Saves asked for while a file is being written wait, and
// only the newest of them is written next: any number of them make one more write. Nothing else may touch the folder
// until `Wait` has returned.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Gaolwick {

class SaveWriter {
public:
    struct File {
        std::string folder;
        /// Without its extension.
        std::string name;
        /// The record's text, which the writer encrypts.
        std::string json;
        /// Written first, as `.json`, for a debug build.
        bool withPlainCopy = false;
        /// How many earlier readable saves are kept once it has been written.
        int history = 0;
        /// The earlier files known to be damaged, which rotation does not count as kept saves.
        std::set<std::string> unreadable;
    };

    /// What a write throws when its file is written, but some earlier file that rotation gives up is still there. The
    /// save counts as kept; the file is tried again at the next write.
    struct OldFileKept : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Encrypts and writes the file, and removes the earlier ones that rotation does not keep. Anything else is for
    /// tests.
    static void WriteFile(const File& file);

    explicit SaveWriter(std::function<void(const File&)> write = &WriteFile) : _write(std::move(write)) {}
    /// Waits for the last write.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Returns at once; a file asked for earlier and not yet begun is dropped for this one. When no thread can be
    /// started, it throws and drops nothing.
    void Write(File file);
    /// Until everything asked for has been written or has failed.
    void Wait();
    /// What the failed writes since the last call threw, the oldest first. A failed write harms no earlier file; one
    /// that threw `OldFileKept` has written its file.
    std::vector<std::exception_ptr> TakeFailures();
    int WrittenCount();
    /// Whether the last write that ended since the last call has written its file; none if no write has ended, or
    /// if that one was among the first `askedBefore` asked for.
    std::optional<bool> TakeWhetherKept(int askedBefore = 0);

private:
    void Run(const std::stop_token& stop);

    std::function<void(const File&)> _write;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<File> _next;
    int _askedCount = 0;
    /// Counted from 1, in the order of asking.
    int _nextNumber = 0;
    int _lastEndedNumber = 0;
    bool _isWriting = false;
    int _writtenCount = 0;
    std::optional<bool> _isLastWriteKept;
    std::vector<std::exception_ptr> _failures;
    std::jthread _thread; // Last, so that it is joined before the rest goes.
};

} // namespace Gaolwick
