// The card game: the player and a prisoner draw from one shuffled deck of twelve cards, the scores 1 to 6 twice over,
// and hold at most five each. Whoever comes closer to 13 without going over wins, and a tie goes to the player. The
// prisoner draws less readily as he nears 13, and keeps his score hidden until the end.
#pragma once

#include "game/config/records/official_business_records.h"
#include "game/features/official_business/official_business_game_level.h"

#include <array>
#include <optional>

namespace Gaolwick {

class OfficialBusinesLevelPage;
class PlayCardsUi;

namespace PlayCards {

struct CardsState {
    int Score = 0;
    /// None while in the deck.
    std::optional<bool> IsPlayer;
};

DESCRIBED_ENUM(PlayCardsState, Start, DealCards, PlayerTurn, NpcTurn, StartSettlement, SettlementSuccess_NpcBoom,
               SettlementSuccess, SettlementFail_PlayerBoom, SettlementFail);

inline constexpr int kTarget = 13;
inline constexpr int kHandSize = 5;

/// How likely the prisoner is to draw at that score, with his level's boldness.
float NpcTakeCardProbability(int npcScore, float takeCardParam);
/// The result once both have finished; a tie goes to the player.
PlayCardsState Result(int playerScore, int npcScore);

} // namespace PlayCards

class PlayCardsLevel : public OfficialBusinessGameLevel {
public:
    /// Seconds between showing the prisoner's cards and the result.
    float StartSettlementWaitTime = 2;

    Engine::Ref<OfficialBusinesLevelPage> LevelPage;
    Engine::Ref<PlayCardsUi> GameUi;
    const Cfg::Gaolwick::PlayCardsLevel* LevelConfig = nullptr;
    PlayCards::PlayCardsState State = PlayCards::PlayCardsState::Start;
    int PlayerScore = 0;
    int PlayerCardCount = 0;
    int NpcScore = 0;
    int NpcCardCount = 0;

    void InitLevel(int levelId) override;
    Engine::Routine StartGame() override;
    void SetPause(bool pause) override;

    /// The player pressed draw (true) or stop; heard only on his turn.
    void OnTurnAnswer(bool isContinue);
    bool IsWaitingForPlayer() const { return _isWaitingForPlayer; }
    const std::array<PlayCards::CardsState, 12>& Cards() const { return _cardList; }

    DERIVED_FIELDS(OfficialBusinessGameLevel, StartSettlementWaitTime)

private:
    Engine::Routine PlayerTurn();
    Engine::Routine NpcTurn();
    Engine::Routine TakeCard(bool isPlayer, bool isFront, bool updateScore);
    Engine::Routine Wait(float seconds);

    std::array<PlayCards::CardsState, 12> _cardList;
    bool _playerStopTakeCard = false;
    bool _npcStopTakeCard = false;
    bool _isWaitingForPlayer = false;
    std::optional<bool> _answer;
};

} // namespace Gaolwick
