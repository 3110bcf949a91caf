/*
 * Plays one card game from the shuffle to the settlement. InitLevel must come first: it builds the
 * deck and binds the screen that StartGame drives. StartGame awaits each step, alternating turns
 * until someone goes over 13 or both have stopped, then reveals the prisoner's hand and settles.
 * TakeCard is where cards change hands and scores and counts grow, and presses arrive through
 * OnTurnAnswer, which PlayerTurn polls each frame. State is set before the screen picks talk or
 * texts, because it chooses them by it.
 */
#include "game/features/official_business/play_cards/play_cards_level.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/vibration_manager.h"

#include <stdexcept>

namespace Gaolwick {

using namespace Engine;
using namespace PlayCards;

namespace {

constexpr float kRevealSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(PlayCardsLevel);

float PlayCards::NpcTakeCardProbability(int npcScore, float takeCardParam) {
    const auto s = static_cast<float>(npcScore);
    // With a param of 1, a score of 3 gives 2.05, clamped to 1; 8 gives 0.775, 12 gives 0.115 and
    // 13 gives 0.
    const float p = (23.5f - s) * (13 - s) / 100 * takeCardParam;
    return std::clamp(p, 0.0f, 1.0f);
}

// The order of the tests decides: the prisoner going over is asked first. 13 against 13 is a win,
// 12 against 13 a loss, and 14 against 10 PlayerBoom.
PlayCardsState PlayCards::Result(int playerScore, int npcScore) {
    if (npcScore > kTarget)
        return PlayCardsState::SettlementSuccess_NpcBoom;
    if (playerScore > kTarget)
        return PlayCardsState::SettlementFail_PlayerBoom;
    if (playerScore < npcScore)
        return PlayCardsState::SettlementFail;
    return PlayCardsState::SettlementSuccess;
}

void PlayCardsLevel::InitLevel(int levelId) {
    State = PlayCardsState::Start;
    LevelConfig = &TableManager::TbPlayCardsLevel().GetById(levelId);
    for (int i = 0; i < 6; ++i) {
        _cardList[i] = {i + 1, std::nullopt};
        _cardList[i + 6] = {i + 1, std::nullopt};
    }
    // Walks down from the last card and swaps each with one at or below it, itself included. The
    // upper bound is excluded, hence i + 1.
    for (int i = static_cast<int>(_cardList.size()) - 1; i >= 1; --i)
        std::swap(_cardList[i], _cardList[Random::Range(0, i + 1)]);
    LevelPage = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    GameUi = LevelPage->PlayCardsScreen();
    // Init hands this level to the screen; without it RandomNpcTalk returns at once.
    GameUi->Init(this);
    GameUi->RandomNpcTalk();
}

void PlayCardsLevel::SetPause(bool pause) {
    if (GameUi)
        GameUi->SetPause(pause);
}

// Counts unscaled time, so the game's time scale does not stretch it; zero seconds returns without
// waiting a frame.
Routine PlayCardsLevel::Wait(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta())
        co_await NextFrame();
}

Routine PlayCardsLevel::TakeCard(bool isPlayer, bool isFront, bool updateScore) {
    // The test asks whether the optional is empty, not whether it is false, so the prisoner's
    // cards are not dealt again. Two full hands take 10 of the 12 cards.
    const auto card = std::ranges::find_if(_cardList, [](const CardsState& state) { return !state.IsPlayer; });
    if (card == _cardList.end())
        co_return;
    card->IsPlayer = isPlayer;
    int& score = isPlayer ? PlayerScore : NpcScore;
    int& count = isPlayer ? PlayerCardCount : NpcCardCount;
    // Score and count change before the flight, so they are already right while the card moves;
    // the screen follows after it lands.
    score += card->Score;
    count += 1;
    const int cardIndex = static_cast<int>(card - _cardList.begin());
    const int slot = count - 1;
    co_await GameUi->TakeCardAnim(cardIndex, slot, isPlayer);
    if (updateScore) {
        if (isPlayer)
            GameUi->SetPlayerScore(PlayerScore);
        else
            GameUi->SetNpcScore(NpcScore);
    }
    PlayCards_Cards& hand = GameUi->Hand(isPlayer)[slot];
    if (isFront)
        hand.ShowFrontCards(card->Score);
    else
        hand.ShowBackCards();
}

Routine PlayCardsLevel::StartGame() {
    State = PlayCardsState::DealCards;
    co_await GameUi->PlayStartAnim();
    LevelPage->PlayMusic();
    co_await TakeCard(true, true, true);
    // The prisoner's first card lies open, but his score text stays hidden.
    co_await TakeCard(false, true, false);

    bool isPlayerTurn = true;
    bool isTipDue = true;
    bool isPlayerStopTipShown = false;
    bool isNpcStopTipShown = false;
    while (true) {
        if (isPlayerTurn) {
            State = PlayCardsState::PlayerTurn;
            // The tip is due only after a change of turn, so a side that goes on alone does not
            // see it again.
            if (std::exchange(isTipDue, false))
                co_await GameUi->PlayGameTipsAnim(GameUi->GameTips_PlayerTurnIdt);
            co_await PlayerTurn();
        } else {
            State = PlayCardsState::NpcTurn;
            if (std::exchange(isTipDue, false))
                co_await GameUi->PlayGameTipsAnim(GameUi->GameTips_NpcTurnIdt);
            co_await NpcTurn();
            GameUi->RandomNpcTalk();
        }
        // A full hand stops its owner without asking; another turn would reach for slot 5 of a
        // hand whose last is 4.
        if ((isPlayerTurn ? PlayerCardCount : NpcCardCount) >= kHandSize)
            (isPlayerTurn ? _playerStopTakeCard : _npcStopTakeCard) = true;
        // Going over ends the game at once, before the other side moves, so both can never be
        // over.
        if (NpcScore > kTarget || PlayerScore > kTarget)
            break;
        if (_playerStopTakeCard && _npcStopTakeCard) {
            State = PlayCardsState::StartSettlement;
            co_await GameUi->PlayGameTipsAnim(GameUi->GameTips_BothTurnEndIdt);
            break;
        }
        // The turn passes only to a side still playing. If the prisoner has stopped, the player
        // keeps drawing until he stops or goes over.
        const bool isOtherStopped = isPlayerTurn ? _npcStopTakeCard : _playerStopTakeCard;
        if (!isOtherStopped) {
            isPlayerTurn = !isPlayerTurn;
            isTipDue = true;
        }
        if (_playerStopTakeCard && !std::exchange(isPlayerStopTipShown, true))
            co_await GameUi->PlayGameTipsAnim(GameUi->GameTips_PlayerStopIdt);
        if (_npcStopTakeCard && !std::exchange(isNpcStopTipShown, true))
            co_await GameUi->PlayGameTipsAnim(GameUi->GameTips_NpcStopIdt);
    }

    State = PlayCardsState::StartSettlement;
    int shown = 0;
    // Cards are dealt from the front of the deck, so this walk meets the prisoner's cards in slot
    // order. Comparing with false skips both the player's cards and those left in the deck.
    for (const CardsState& card : _cardList) {
        if (card.IsPlayer != std::optional<bool>(false))
            continue;
        GameUi->Hand(false)[shown++].ShowFrontCards(card.Score);
        co_await Wait(kRevealSeconds);
    }
    GameUi->SetNpcScore(NpcScore);
    co_await Wait(StartSettlementWaitTime);

    State = Result(PlayerScore, NpcScore);
    if (State == PlayCardsState::SettlementFail_PlayerBoom)
        VibrationManager::PlayPreset_FullPlatform(VibrationPresetType::Warning);
    GameUi->RandomNpcTalk();
    const bool isWon = State == PlayCardsState::SettlementSuccess_NpcBoom || State == PlayCardsState::SettlementSuccess;
    if (isWon)
        co_await GameUi->PlayPlayerWinAnim();
    else
        co_await GameUi->PlayNpcWinAnim();

    if (isWon)
        co_await GameUi->OpenSettlementSuccessUi();
    else
        co_await GameUi->OpenSettlementFailUi();
    ReportToHost(isWon, GameUi->Settlement()->SettlementState == PlayCardsSettlementState::Retry);
}

Routine PlayCardsLevel::PlayerTurn() {
    GameUi->Hand(true)[PlayerCardCount].ShowCardPos();
    GameUi->SetShowPlayerTurnBtn(true);
    Messages::OnPlayCardsTurn.Broadcast();
    // An answer left from the last turn would end the loop below at once.
    _answer.reset();
    _isWaitingForPlayer = true;
    while (!_answer)
        co_await NextFrame();
    _isWaitingForPlayer = false;
    GameUi->SetShowPlayerTurnBtn(false);
    if (*_answer) {
        co_await TakeCard(true, true, true);
    } else {
        _playerStopTakeCard = true;
        // No card will cover the marker shown at the start of the turn.
        GameUi->Hand(true)[PlayerCardCount].HideAll();
    }
}

void PlayCardsLevel::OnTurnAnswer(bool isContinue) {
    // The first press of a turn counts; a second one, or one out of turn, is ignored.
    if (_isWaitingForPlayer && !_answer)
        _answer = isContinue;
}

Routine PlayCardsLevel::NpcTurn() {
    co_await Wait(Random::Range(LevelConfig->NpcMinWaitTime, LevelConfig->NpcMaxWaitTime));
    const float p = NpcTakeCardProbability(NpcScore, LevelConfig->NpcTakeCardParam);
    if (Random::Range(0.0f, 1.0f) < p)
        co_await TakeCard(false, false, false);
    else
        _npcStopTakeCard = true;
}

} // namespace Gaolwick
