#include "game/framework/save/record_manager.h"

#include "engine/core/frame.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/save/transaction_name.h"

#include <limits>
#include <ranges>

namespace Gaolwick {
namespace {

constexpr std::string_view kTag = "RecordManager";

std::string TimeStamp() {
    return Engine::Time::Now().ToString("yyyy-MM-dd-HH-mm-ss");
}

/// The record of a file, or the reason why there is none.
std::optional<GameRecord> ReadRecord(const SaveFolder& folder, const std::string& name, std::string& fault) {
    try {
        const std::string json = IOUtils::RijndaelDecrypt(folder.Read(name));
        MLog::Log("IOUtils", "ReadData: " + json);
        if (json.empty())
            throw Engine::Error("the file is empty");
        return GameRecord::Parse(json);
    } catch (const std::exception& error) {
        fault = error.what();
        return std::nullopt;
    }
}

/// A save file and what it holds.
struct SaveFile {
    std::string name;
    std::optional<GameRecord> record;
    std::string fault;

    std::int64_t Number() const { return record ? record->saveNumber : 0; }
};

/// The files, oldest first by their times, in the order of their numbers instead. A file with no number, unreadable or
/// written before saves were numbered, keeps its place by time among the others, so that a folder whose times are
/// right keeps its order.
std::vector<SaveFile> InSavedOrder(std::vector<SaveFile> byTime) {
    std::vector<std::size_t> numbered, others;
    for (std::size_t i = 0; i < byTime.size(); ++i)
        (byTime[i].Number() > 0 ? numbered : others).push_back(i);
    std::ranges::stable_sort(numbered, {}, [&](std::size_t i) { return byTime[i].Number(); });
    std::vector<SaveFile> ordered;
    auto next = numbered.begin();
    auto other = others.begin();
    while (next != numbered.end() || other != others.end()) {
        const bool isOther = next == numbered.end() || (other != others.end() && *other < *next);
        ordered.push_back(std::move(byTime[isOther ? *other++ : *next++]));
    }
    return ordered;
}

} // namespace

REGISTER_COMPONENT(RecordManager);

GameRecord RecordManager::CreateEmptyRecord() {
    GameRecord record;
    record.dateTime = TimeStamp();
    return record;
}

std::string RecordManager::SaveFolderPath() {
    return Engine::GetHost().DataFolder() + "/Save";
}

void RecordManager::BeginTransaction(ETransactionName name) {
    if (_isSaveBlocked)
        return;
    MLog::Log(kTag, " RecordManager Begin transaction " + Engine::EnumName(name));
    _transactions.push_back(name);
}

void RecordManager::Commit(ETransactionName name) {
    if (_isSaveBlocked)
        return;
    const auto open = std::ranges::find(_transactions, name);
    if (open == _transactions.end()) {
        Engine::Log::Error(" RecordManager Transaction " + Engine::EnumName(name) + " not found");
        return;
    }
    _transactions.erase(open);
    MLog::Log(kTag, " RecordManager Commit transaction " + Engine::EnumName(name));
    Save(name, false);
}

void RecordManager::Save(ETransactionName name, bool checkTransaction) {
    MLog::Log(kTag, " RecordManager Save " + Engine::EnumName(name));
    if (InTransaction()) {
        if (checkTransaction)
            Engine::Log::Error(" RecordManager There are uncommitted transactions " + Engine::EnumName(name));
        return;
    }
    // While the scenes are taken down, some managers are gone already, and their part of the record would be lost.
    if (Engine::IsQuitting() ||
        !std::ranges::all_of(_recorders, [](const Recorder& entry) { return bool(entry.owner); }))
        return;

    GameRecord record = CreateEmptyRecord();
    record.version = GetLatestVersion();
    record.transactionName = name;
    try {
        for (const Recorder& entry : _recorders)
            entry.recorder->Save(record);
    } catch (...) {
        TellNotHandedOver();
        throw;
    }
    // A damaged file that still reads may carry the largest number there is; the saves after it share it.
    if (_lastSaveNumber < std::numeric_limits<std::int64_t>::max())
        ++_lastSaveNumber;
    record.saveNumber = _lastSaveNumber;
    AsyncSaveToFile(record);
}

void RecordManager::AsyncSaveToFile(GameRecord& record) {
    // The record shares the managers' collections, so it becomes text before any other game code runs.
    bool isHandedOver = false;
    Engine::Guarded("The game cannot be saved", [&] {
        const std::string name = "SaveData-" + record.dateTime;
        // A file of the same second is replaced, and then holds this record.
        _unreadable.erase(name + ".sav");
        _writer.Write({.folder = SaveFolderPath(),
                       .name = name,
                       .json = record.Serialize(),
                       .withPlainCopy = BuildConfig::Instance().Debug,
                       .history = _history,
                       .unreadable = _unreadable});
        isHandedOver = true;
        ++_handedOverCount;
    });
    for (const Recorder& entry : _recorders)
        entry.recorder->Keep(record);
    if (!isHandedOver)
        TellNotHandedOver();
}

void RecordManager::WaitForWrites() {
    _writer.Wait();
    LogFailedWrites();
}

int RecordManager::SaveCount() {
    WaitForWrites();
    return _writer.WrittenCount();
}

void RecordManager::OnUpdate() {
    LogFailedWrites();
}

void RecordManager::OnAppPause(bool isPaused) {
    // In the background the game may be ended at any moment, with no quitting.
    if (isPaused)
        WaitForWrites();
}

void RecordManager::OnQuit() {
    WaitForWrites();
}

void RecordManager::LogFailedWrites() {
    for (const std::exception_ptr& failure : _writer.TakeFailures()) {
        try {
            std::rethrow_exception(failure);
        } catch (const SaveWriter::OldFileKept& error) {
            // The game has been saved all the same.
            Engine::Log::Error(error.what());
        } catch (...) {
            Engine::LogCurrentException("The game cannot be saved");
        }
    }
    // A record that could not even be handed over stays failed until a write asked for after it has ended.
    if (const std::optional<bool> isKept = _writer.TakeWhetherKept(_failedBeforeWriter))
        TellWhetherKept(*isKept);
}

void RecordManager::TellNotHandedOver() {
    _failedBeforeWriter = _handedOverCount;
    TellWhetherKept(false);
}

void RecordManager::TellWhetherKept(bool isKept) {
    if (isKept != _isFailing)
        return;
    _isFailing = !isKept;
    Messages::OnSaveKeptChanged.Broadcast(isKept);
}

std::optional<GameRecord> RecordManager::Load() {
    WaitForWrites();
    const SaveFolder folder(SaveFolderPath());
    MLog::Log(kTag, " RecordManager  Load, path:" + folder.Path() + ", ");
    if (!folder.Exists()) {
        MLog::Log(kTag, " RecordManager  Load ERROR!!!, path:" + folder.Path() + ", ");
        return std::nullopt;
    }

    std::vector<std::string> saves = folder.List();
    for (const std::string& name : folder.NotFiles())
        if (SaveFolder::IsSave(name))
            Engine::Log::Error("The save " + name +
                               " cannot be read: it is not a file of its own, but a pipe, device or "
                               "folder, and is passed over");
    // A debug build's copies are for reading by eye, and never loaded.
    std::erase_if(saves, [](const std::string& name) { return !SaveFolder::IsSave(name); });
    std::vector<SaveFile> files;
    for (const std::string& name : saves) {
        SaveFile& file = files.emplace_back(SaveFile{name});
        file.record = ReadRecord(folder, name, file.fault);
        _lastSaveNumber = std::max(_lastSaveNumber, file.Number());
    }
    // A copy of the folder may have dated the files anew, in any order.
    files = InSavedOrder(std::move(files));
    std::vector<std::string> ordered;
    for (const SaveFile& file : files)
        ordered.push_back(file.name);
    if (ordered != saves)
        folder.DateInOrder(ordered);

    std::optional<GameRecord> loaded;
    int readable = 0;
    for (SaveFile& file : std::views::reverse(files)) {
        if (readable >= _history)
            break;
        const std::string& name = file.name;
        const std::string& fault = file.fault;
        std::optional<GameRecord>& record = file.record;
        try {
            // Older files are only looked at to know which of them rotation may count as good ones.
            std::optional<Engine::Log::Capture> quiet;
            if (loaded)
                quiet.emplace();
            if (record && IsAccepted(*record)) {
                ++readable;
                _unreadable.erase(name);
                if (!loaded)
                    loaded = std::move(record);
                continue;
            }
        } catch (...) {
            // Counted as a damaged file, so that it pushes out none of the good saves before it.
            _unreadable.insert(name);
            if (loaded)
                continue;
            Engine::LogCurrentException("The save " + name + " cannot be checked");
            return std::nullopt;
        }
        _unreadable.insert(name);
        if (loaded)
            continue;
        _errorOccured |= record.has_value();
        if (!record)
            Engine::Log::Error("The save " + name + " cannot be read: " + fault);
    }
    return loaded;
}

bool RecordManager::IsAccepted(const GameRecord& record) const {
    return std::ranges::all_of(_recorders,
                               [&](const Recorder& entry) { return !entry.owner || entry.recorder->Validate(record); });
}

} // namespace Gaolwick
