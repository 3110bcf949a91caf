// The card game's screen: the deck, the two hands of five, the scores, the prisoner's portrait and what he says, the
// draw and stop buttons, the tips and the settlement. The rules are the level's; the screen only shows them.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/ui/ui.h"
#include "game/features/official_business/pages/settlement_panel.h"

#include <optional>

namespace Gaolwick {

// The header names the level only inside Ref, so this declaration is enough. An inline method that
// called into the level would need its full definition.
class PlayCardsLevel;

/// A line of the prisoner's, and his face as he says it.
struct NpcTalkInfo {
    std::string Idt;
    std::string Head;

    FIELDS(Idt, Head)
};

/// One place in a hand.
class PlayCards_Cards : public Engine::Component {
public:
    Engine::Ref<Engine::Image> FrontCardsUi;
    Engine::Ref<Engine::Image> BackCardsUi;
    Engine::Ref<Engine::SceneObject> CardPosUi;
    /// For the scores 1 to 6.
    std::vector<std::string> FrontCardsSprites;

    void ShowFrontCards(int num);
    void ShowBackCards();
    void ShowCardPos();
    void HideAll();

    FIELDS(FrontCardsUi, BackCardsUi, CardPosUi, FrontCardsSprites)
};

class PlayCards_CardsList : public Engine::Component {
public:
    void Init();
    // Goes through at(), so a place outside the list throws std::out_of_range instead of reading
    // past the end; with an empty list even index 0 throws. The method is const yet hands out a
    // modifiable place, because constness covers the list and not what its references lead to.
    PlayCards_Cards& operator[](int index) const { return *_cardsList.at(index); }

    void OnCreate() override;

private:
    std::vector<Engine::Ref<PlayCards_Cards>> _cardsList;
};

class PlayCardsUi : public Engine::UiComponent {
public:
    Engine::AudioClip TakeCardSound;
    Engine::AudioClip PlayerTurnSound;
    Engine::AudioClip OtherTipsSound;
    float NpcTalkTextSpeed = 25;
    float TakeCardAnimDuration = 0.7f;
    float DelayShowGameTipsTime = 0.5f;
    std::vector<NpcTalkInfo> DealCardsTalks;
    std::vector<NpcTalkInfo> PlayerWinTalks;
    std::vector<NpcTalkInfo> NpcWinTalks;
    std::vector<NpcTalkInfo> NpcScoreTalks_1_6;
    std::vector<NpcTalkInfo> NpcScoreTalks_7_10;
    std::vector<NpcTalkInfo> NpcScoreTalks_11_13;
    std::string PlayerScoreBgNormal;
    std::string PlayerScoreBg13;
    std::string PlayerScoreBgBurst;
    std::string GameTips_PlayerTurnIdt;
    std::string GameTips_NpcTurnIdt;
    std::string GameTips_BothTurnEndIdt;
    std::string GameTips_PlayerStopIdt;
    std::string GameTips_NpcStopIdt;
    std::string NpcBoomIdt;
    std::string PlayerWinIdt;
    std::string PlayerBoomIdt;
    std::string PlayerFailIdt;
    void Init(Engine::Ref<PlayCardsLevel> level);
    void SetPlayerScore(int score);
    // An empty optional is a different input from a score of 0, so a caller with no score to give
    // passes std::nullopt and not a number.
    void SetNpcScore(std::optional<int> score);
    void RandomNpcTalk();
    Engine::Routine PlayStartAnim();
    Engine::Routine PlayPlayerWinAnim();
    Engine::Routine PlayNpcWinAnim();
    // The text comes by value because a coroutine keeps its parameters in its own frame; a
    // reference or view could point at a string that is gone when the routine resumes.
    Engine::Routine PlayGameTipsAnim(std::string term);
    Engine::Routine TakeCardAnim(int cardIndex, int toCardIndex, bool isPlayer);
    void SetShowPlayerTurnBtn(bool show);
    void SetPause(bool pause);
    Engine::Routine OpenSettlementSuccessUi();
    Engine::Routine OpenSettlementFailUi();

    // Both lists must be set, since the chosen one is dereferenced at once. Hand(true)[0] is the
    // first place of the player's hand and Hand(false)[4] the fifth of the prisoner's.
    PlayCards_CardsList& Hand(bool isPlayer) const { return isPlayer ? *PlayerCardsList : *NpcCardsList; }
    Engine::Ref<SettlementPanel> Settlement() const { return SettlementUI; }
    /// The line as far as it has been typed.
    std::string_view TalkShown() const;

    void OnCreate() override;
    void OnDisable() override;

    // The list names members by identifier, private ones included, so renaming one of them means
    // changing it here too. The members that begin with an underscore are left out.
    FIELDS(TakeCardSound, PlayerTurnSound, OtherTipsSound, NpcTalkTextSpeed, TakeCardAnimDuration,
           DelayShowGameTipsTime, DealCardsTalks, PlayerWinTalks, NpcWinTalks, NpcScoreTalks_1_6, NpcScoreTalks_7_10,
           NpcScoreTalks_11_13, PlayerScoreBgNormal, PlayerScoreBg13, PlayerScoreBgBurst, GameTips_PlayerTurnIdt,
           GameTips_NpcTurnIdt, GameTips_BothTurnEndIdt, GameTips_PlayerStopIdt, GameTips_NpcStopIdt, NpcBoomIdt,
           PlayerWinIdt, PlayerBoomIdt, PlayerFailIdt, StartAnim, PlayerTurnBtnUi, CardList, NpcHead, NpcTalkText,
           NpcCardsList, PlayerCardsList, NpcScoreText, PlayerScoreText, NpcScoreBg, PlayerScoreBg, PlayerScoreAnim,
           ContinueTakeCardBtn, StopTakeCardBtn, PlayerWinAnim, NpcWinAnim, GameTipsAnim, GameTipsText, SettlementUI,
           SettlementReasonText)

private:
    Engine::Routine PlayAnim(Engine::Ref<Engine::PlayableDirector> anim);
    // Both arguments are copies held by the routine. One begun with generation 3 still holds 3
    // after _talkGeneration has moved on to 4, so the two can be compared after a wait.
    Engine::Routine TypeTalk(std::string line, int generation);
    Engine::Routine FadeTurnButtons(float target);
    void UpdateSettlementReasonText();
    // Both halves are plain ints, so a swapped order would compile without complaint; the code
    // that fills the pair and the code that reads it must agree on which comes first.
    std::pair<int, int> Reward(bool isAd) const;

    Engine::Ref<Engine::PlayableDirector> StartAnim;
    Engine::Ref<Engine::CanvasGroup> PlayerTurnBtnUi;
    std::vector<Engine::Ref<Engine::Image>> CardList;
    Engine::Ref<Engine::Image> NpcHead;
    Engine::Ref<Engine::Text> NpcTalkText;
    Engine::Ref<PlayCards_CardsList> NpcCardsList;
    Engine::Ref<PlayCards_CardsList> PlayerCardsList;
    Engine::Ref<Engine::Text> NpcScoreText;
    Engine::Ref<Engine::Text> PlayerScoreText;
    Engine::Ref<Engine::Image> NpcScoreBg;
    Engine::Ref<Engine::Image> PlayerScoreBg;
    Engine::Ref<Engine::AnimationSequence> PlayerScoreAnim;
    Engine::Ref<Engine::Button> ContinueTakeCardBtn;
    Engine::Ref<Engine::Button> StopTakeCardBtn;
    Engine::Ref<Engine::PlayableDirector> PlayerWinAnim;
    Engine::Ref<Engine::PlayableDirector> NpcWinAnim;
    Engine::Ref<Engine::PlayableDirector> GameTipsAnim;
    Engine::Ref<Engine::Text> GameTipsText;
    Engine::Ref<SettlementPanel> SettlementUI;
    Engine::Ref<Engine::Text> SettlementReasonText;

    std::vector<Engine::Vec3> _cardListPos;
    Engine::Ref<PlayCardsLevel> _level;
    // Keeping the handle lets a later call stop the task through Stop(), after the method that
    // began it has returned.
    Engine::TaskHandle _playerTurnBtnTween;
    // TalkShown() returns a view, which owns no characters. Reassigning a string invalidates the
    // views into it, so the result is for use at once and not for keeping.
    std::string _talk;
    int _talkShown = 0;
    int _talkGeneration = 0;
};

/// The number of characters that a player sees of a line with rich-text tags.
int VisibleLength(std::string_view line);

} // namespace Gaolwick
