// A sensible player. It reads the game's state to decide, but acts only through touches, spends no real money and
// watches no video. It follows the quests, buys the best bargain, releases prisoners, answers events, takes every
// promotion and moves to each prison as soon as it opens.
//
// Playing throws at a dead end: a page that cannot be left, a control that does nothing, or hours without progress.
#pragma once

#include "dev/player/diary.h"
#include "dev/player/hands.h"

namespace Dev {

struct Wish;

class Player {
public:
    explicit Player(GameDriver& game) : _game(game), _hands(game) {
        _hands.onNote = [this](const std::string& what) { _diary.Note(what, Played()); };
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Seconds of play since the game was started, without the time away from it.
    double Played() const;

    /// Plays for that long, or until the game has been played out.
    void Play(double minutes);
    /// Plays until the goal holds, or for that long. Says whether it holds.
    bool PlayUntil(const std::function<bool()>& goal, double minutes);

    /// The top officer level, and the last prison with all its rooms, items and quests.
    static bool IsPlayedOut();
    const Diary& Notes() const { return _diary; }

private:
    /// False when there is nothing to do.
    bool DoSomething();
    /// Notes a deed in the diary, and says that something was done.
    bool Did(const std::string& what);
    void Buy(const Wish& wish);
    void Idle();
    void Observe();
    void ExpectProgress();
    /// The errands that come round with the clock: sign-in, online gifts, the shop's free goods, the draw, dispatch.
    bool RunErrand();
    /// Leaves the game at the end of a sitting, and comes back the next day.
    void TakeBreak();

    GameDriver& _game;
    Hands _hands;
    Diary _diary;
    bool _isRebellion = false;
    double _lastProgress = 0;
    /// Since when the player has waited for a guide to show him the way; below 0 while he does not.
    double _guideWaitSince = -1;
    double _sittingSince = 0;
    double _nextErrandAt = 0;
    int _holdings = 0;
    int _holdingsPrison = 0;
};

} // namespace Dev
