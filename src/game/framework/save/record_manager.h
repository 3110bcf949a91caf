// Saves the game when the last open transaction closes, and finds the newest readable save at start-up.
// The record is built and turned into text when the transaction closes; a worker encrypts and writes it, and quitting
// waits for that. It is placed in the main scene. Features use ScopedTransaction; docs/save_format.md describes the
// files.
#pragma once

#include "game/framework/save/game_record.h"
#include "game/framework/save/save_writer.h"
#include "game/framework/singleton.h"

#include <set>

namespace Gaolwick {

class IRecorder {
public:
    virtual void Save(GameRecord& record) = 0;
    /// The record that the recorders filled in, once it is text or has failed to become text. A recorder may move
    /// from it to keep it, and those after it are then shown what is left.
    virtual void Keep(GameRecord& /*record*/) {}
    /// Whether a loaded record is acceptable.
    virtual bool Validate(const GameRecord& record) = 0;

protected:
    ~IRecorder() = default;
};

class RecordManager : public LevelManager<RecordManager> {
public:
    static constexpr GameRecordVersion GetLatestVersion() { return GameRecordVersion::GlobalTimeToLeveTime; }
    /// The record of a new player.
    static GameRecord CreateEmptyRecord();
    static std::string SaveFolderPath();

    /// Recorders are asked in the order in which they were added, for as long as they live.
    template <class T>
    void AddRecorder(T* recorder) {
        _recorders.push_back({recorder, recorder});
    }

    /// A transaction opened here may stay open across frames. Names may repeat, and may close in any order.
    void BeginTransaction(ETransactionName name);
    void Commit(ETransactionName name);
    bool InTransaction() const { return !_transactions.empty(); }

    /// While it is set, opening and closing transactions is ignored.
    bool SaveBlockFlag() const { return _isSaveBlocked; }
    void SetSaveBlockFlag(bool isBlocked) { _isSaveBlocked = isBlocked; }

    /// Builds a record and hands it to the writer, unless a transaction is open (an error if `checkTransaction`).
    /// What a recorder throws passes through, nothing is written, and the save counts as failed. A failed write is
    /// logged in a later frame, or by `WaitForWrites`, and harms no file.
    void Save(ETransactionName name, bool checkTransaction);
    /// Until every save asked for is in its file, or has failed and been logged. Going to the background and quitting
    /// wait for it too.
    void WaitForWrites();

    /// Whether the last save could not be written. The first failure, and the first success after failures, are
    /// broadcast with `OnSaveKeptChanged` in the frame after, so that the player hears of each once.
    bool IsFailing() const { return _isFailing; }

    /// The newest record that can be read and that every recorder accepts. Files passed over are logged as errors.
    /// The older files are read too, until there are as many good ones as rotation keeps. Waits for the writes first.
    /// The saves are taken in the order of their numbers, whatever the files' times say, and the files are dated
    /// anew in that order, so that rotation goes by it too.
    std::optional<GameRecord> Load();

    /// A recorder has rejected a record.
    bool ErrorOccured() const { return _errorOccured; }
    /// The files written in this run, once the writes asked for are done.
    int SaveCount();
    /// The records built and handed to the writer in this run, written or not yet.
    int HandedOverCount() const { return _handedOverCount; }

private:
    struct Recorder {
        Engine::Ref<Engine::Referable> owner;
        IRecorder* recorder;
    };

    /// Turns the record into text and hands it to the writer, then offers it to the recorders to keep; returns at
    /// once.
    void AsyncSaveToFile(GameRecord& record);
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;
    void OnQuit() override;
    void LogFailedWrites();
    /// A save failed before it reached the writer, so the writes asked for until then tell nothing of it.
    void TellNotHandedOver();
    void TellWhetherKept(bool isKept);
    bool IsAccepted(const GameRecord& record) const;

    std::vector<Recorder> _recorders;
    std::vector<ETransactionName> _transactions;
    /// How many earlier saves a write keeps, besides the unreadable ones among them.
    int _history = 6;
    /// The files that loading found damaged. Files of this run, and those that were not looked at, count as good.
    std::set<std::string> _unreadable;
    SaveWriter _writer;
    bool _isSaveBlocked = false;
    bool _errorOccured = false;
    bool _isFailing = false;
    int _handedOverCount = 0;
    /// The records handed to the writer before the last one that failed on the way.
    int _failedBeforeWriter = 0;
    /// The number of the last save, read or written.
    std::int64_t _lastSaveNumber = 0;
};

} // namespace Gaolwick
