/*
 * Write puts a file into the single slot _next; the worker in Run takes it out, calls the write
 * function and records how it ended, which callers collect later. The mutex guards the slot, the
 * numbers and the results, and _changed wakes both the worker and Wait.
 */
#include "game/framework/save/save_writer.h"

#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"

#include <algorithm>
#include <utility>

namespace Gaolwick {

SaveWriter::~SaveWriter() {
    Wait();
}

void SaveWriter::Write(File file) {
    {
        const std::lock_guard lock(_mutex);
        // First, so that nothing is queued that no thread would ever take.
        if (!_thread.joinable())
            _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        // Replaces a file still waiting, whose number is then never reported as ended: if 3, 4 and
        // 5 are asked for while 2 is being written, 5 is written next.
        _next = std::move(file);
        _nextNumber = ++_askedCount;
    }
    _changed.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(_mutex);
    // An empty slot is not enough, because the worker clears it before it starts writing.
    _changed.wait(lock, [this] { return !_next && !_isWriting; });
}

std::vector<std::exception_ptr> SaveWriter::TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

std::optional<bool> SaveWriter::TakeWhetherKept(int askedBefore) {
    const std::lock_guard lock(_mutex);
    const std::optional<bool> isKept = std::exchange(_isLastWriteKept, std::nullopt);
    // The stored outcome is used up even when none is returned. With askedBefore at 3, an outcome
    // of write 3 is withheld and one of write 4 is passed on.
    return _lastEndedNumber > askedBefore ? isKept : std::nullopt;
}

int SaveWriter::WrittenCount() {
    const std::lock_guard lock(_mutex);
    return _writtenCount;
}

void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while a file is queued, so that file is
    // written before the loop ends.
    while (_changed.wait(lock, stop, [this] { return _next.has_value(); })) {
        const File file = std::move(*std::exchange(_next, std::nullopt));
        const int number = _nextNumber;
        _isWriting = true;
        // Released during the write, so that callers can queue a file or collect results without
        // waiting for the disk.
        lock.unlock();
        std::exception_ptr failure;
        bool isKept = true;
        try {
            _write(file);
        } catch (const OldFileKept&) {
            failure = std::current_exception();
        } catch (...) {
            failure = std::current_exception();
            isKept = false;
        }
        lock.lock();
        _isWriting = false;
        _isLastWriteKept = isKept;
        _lastEndedNumber = number;
        if (failure)
            _failures.push_back(failure);
        if (isKept)
            ++_writtenCount;
        _changed.notify_all();
    }
}

void SaveWriter::WriteFile(const File& file) {
    const SaveFolder folder(file.folder);
    // Listed before writing, so that the new file is not among the candidates for removal.
    std::vector<std::string> earlier = folder.List();
    auto write = [&](std::string_view extension, std::string_view text) {
        const std::string name = file.name + std::string(extension);
        folder.Write(name, text);
        // A file of the same second has just been replaced, so it is no longer an earlier one.
        std::erase(earlier, name);
    };

    if (file.withPlainCopy)
        write(".json", file.json);
    write(".sav", IOUtils::RijndaelEncrypt(file.json));

    // A file that cannot be removed does not keep the others from going.
    std::string fault;
    // Runs only once the new save is written, so a failed write removes nothing. With a history of
    // 6 and 8 readable earlier saves, the two oldest go.
    for (const std::string& name : SaveFolder::Surplus(
             earlier, file.history, [&](const std::string& name) { return file.unreadable.contains(name); })) {
        try {
            folder.Remove(name);
        } catch (const std::exception& error) {
            if (fault.empty())
                fault = error.what();
        }
    }
    if (!fault.empty())
        throw OldFileKept("An earlier save cannot be removed: " + fault);
}

} // namespace Gaolwick
