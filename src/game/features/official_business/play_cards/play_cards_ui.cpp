/*
 * Draws the card game and passes its button presses to the level. Init binds the level and resets
 * the screen, and must come before the rest; the level then awaits the routines, so a card, tip or
 * win timeline ends before the rules go on. The prisoner's talk runs beside the game, and a
 * generation number lets only the newest line write. Talk and settlement reason are chosen by the
 * level's State. OnDisable drops the level, after which presses, new talk and reason texts do
 * nothing.
 */
#include "game/features/official_business/play_cards/play_cards_ui.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/play_cards/play_cards_level.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/language/loc.h"

#include <regex>

namespace Gaolwick {

using namespace Engine;
using PlayCards::PlayCardsState;

namespace {

constexpr float kTurnButtonFadeSeconds = 0.3f;

std::string StripTags(std::string_view line) {
    // The match is lazy and ends at the first closing bracket; a greedy one would also swallow the
    // words between two tags.
    static const std::regex tags("<.*?>");
    return std::regex_replace(std::string(line), tags, "");
}

/// The bytes of the first `count` characters of UTF-8 text.
std::size_t BytesOf(std::string_view text, int count) {
    // Steps over one leading byte, then over the continuation bytes, whose top two bits are 10, so
    // a character is never cut in half. For "né!" and a count of 2 the result is 3, as é takes two
    // bytes. A count beyond the text gives its full size.
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

} // namespace

int VisibleLength(std::string_view line) {
    const std::string plain = StripTags(line);
    // Every byte but the continuation bytes starts a character, so "né" has 3 bytes and counts as
    // 2, in step with BytesOf.
    return static_cast<int>(
        std::ranges::count_if(plain, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

REGISTER_COMPONENT(PlayCards_Cards);
REGISTER_COMPONENT(PlayCards_CardsList);
REGISTER_COMPONENT(PlayCardsUi);

void PlayCards_Cards::ShowFrontCards(int num) {
    FrontCardsUi->Object().SetActive(true);
    // Scores start at 1 and sprites at 0, so a 6 takes entry 5. A number without a sprite keeps
    // the earlier picture.
    if (num >= 1 && num <= static_cast<int>(FrontCardsSprites.size()))
        FrontCardsUi->AsyncSetSprite(FrontCardsSprites[num - 1]);
    BackCardsUi->Object().SetActive(false);
    CardPosUi->SetActive(false);
}

void PlayCards_Cards::ShowBackCards() {
    FrontCardsUi->Object().SetActive(false);
    BackCardsUi->Object().SetActive(true);
    CardPosUi->SetActive(false);
}

void PlayCards_Cards::ShowCardPos() {
    FrontCardsUi->Object().SetActive(false);
    BackCardsUi->Object().SetActive(false);
    CardPosUi->SetActive(true);
}

void PlayCards_Cards::HideAll() {
    FrontCardsUi->Object().SetActive(false);
    BackCardsUi->Object().SetActive(false);
    CardPosUi->SetActive(false);
}

void PlayCards_CardsList::OnCreate() {
    // Hidden slots are collected too, so an index means the same slot whichever are shown.
    _cardsList = Object().GetComponentsInChildren<PlayCards_Cards>(Search::IncludeInactive);
}

void PlayCards_CardsList::Init() {
    // Collects the slots here if OnCreate has not done so yet.
    if (_cardsList.empty())
        OnCreate();
    for (const Ref<PlayCards_Cards>& slot : _cardsList)
        slot->HideAll();
}

void PlayCardsUi::OnCreate() {
    for (const Ref<PlayableDirector>& anim : {StartAnim, GameTipsAnim, PlayerWinAnim, NpcWinAnim}) {
        anim->SetRealTime(true);
        anim->SetWrap(DirectorWrap::None);
        // Each timeline hides its own object when it stops; the reference is tested because the
        // object may be gone by then.
        anim->Stopped.Add(this, [anim] {
            if (anim)
                anim->Object().SetActive(false);
        });
    }
    // The places are noted before any card has flown, and Init puts the cards back by them.
    for (const Ref<Image>& card : CardList)
        _cardListPos.push_back(card->Object().LocalPosition());
    ContinueTakeCardBtn->onClick.Add(this, [this] {
        if (_level)
            _level->OnTurnAnswer(true);
    });
    StopTakeCardBtn->onClick.Add(this, [this] {
        if (_level)
            _level->OnTurnAnswer(false);
    });
}

void PlayCardsUi::OnDisable() {
    _level = nullptr;
}

void PlayCardsUi::Init(Ref<PlayCardsLevel> level) {
    _level = level;
    for (const Ref<PlayableDirector>& anim : {StartAnim, GameTipsAnim, PlayerWinAnim, NpcWinAnim}) {
        anim->Stop();
        anim->Object().SetActive(false);
    }
    SettlementUI->Init(level->TargetEventState, [this](bool isAd) { return Reward(isAd); });
    PlayerTurnBtnUi->SetAlpha(0);
    PlayerTurnBtnUi->SetBlocksRaycasts(false);
    PlayerTurnBtnUi->SetInteractable(false);
    for (std::size_t i = 0; i < CardList.size(); ++i) {
        CardList[i]->Object().SetActive(true);
        CardList[i]->Object().SetLocalPosition(_cardListPos[i]);
    }
    PlayerCardsList->Init();
    NpcCardsList->Init();
    SetNpcScore(std::nullopt);
    SetPlayerScore(0);
}

std::pair<int, int> PlayCardsUi::Reward(bool isAd) const {
    if (!_level || !_level->TargetEventState)
        return {0, 0};
    const OfficialEventState& event = *_level->TargetEventState;
    const int multiple = isAd ? OfficialBusinessManager::Instance()->Config.AdRewardMultiple : 1;
    // Truncates before multiplying, so the video pays an exact multiple of the plain amount: a
    // base of 10.7 times 3 gives 30, not 32. Without a level or event both amounts are 0.
    return {TruncateToInt(event.GetBaseReward(OfficialEventRewardType::Exp)) * multiple,
            TruncateToInt(event.GetBaseReward(OfficialEventRewardType::Chip)) * multiple};
}

void PlayCardsUi::SetPlayerScore(int score) {
    PlayerScoreText->SetText(std::to_string(score));
    // 13 has its own background, 14 and above the burst one, 12 and below the normal one.
    PlayerScoreBg->AsyncSetSprite(score == PlayCards::kTarget  ? PlayerScoreBg13
                                  : score > PlayCards::kTarget ? PlayerScoreBgBurst
                                                               : PlayerScoreBgNormal);
    // The reset to 0 in Init plays no animation.
    if (score > 0)
        PlayerScoreAnim->Play();
}

void PlayCardsUi::SetNpcScore(std::optional<int> score) {
    NpcScoreText->SetText(score ? std::to_string(*score) : "???");
    // While the score is hidden the background stays normal and gives nothing away.
    NpcScoreBg->AsyncSetSprite(score && *score == PlayCards::kTarget  ? PlayerScoreBg13
                               : score && *score > PlayCards::kTarget ? PlayerScoreBgBurst
                                                                      : PlayerScoreBgNormal);
}

void PlayCardsUi::RandomNpcTalk() {
    if (!_level)
        return;
    const std::vector<NpcTalkInfo>* talks = nullptr;
    switch (_level->State) {
    case PlayCardsState::Start:
    case PlayCardsState::DealCards:
        talks = &DealCardsTalks;
        break;
    case PlayCardsState::SettlementSuccess_NpcBoom:
    case PlayCardsState::SettlementSuccess:
        talks = &PlayerWinTalks;
        break;
    case PlayCardsState::SettlementFail_PlayerBoom:
    case PlayCardsState::SettlementFail:
        talks = &NpcWinTalks;
        break;
    // During the turns the talk follows the prisoner's real score although the screen hides it: at
    // 8 he speaks from the 7 to 10 list. At 0 or above 13 there is no list, and the earlier line
    // stays.
    default: {
        const int score = _level->NpcScore;
        talks = score >= 1 && score <= 6     ? &NpcScoreTalks_1_6
                : score >= 7 && score <= 10  ? &NpcScoreTalks_7_10
                : score >= 11 && score <= 13 ? &NpcScoreTalks_11_13
                                             : nullptr;
    }
    }
    if (!talks || talks->empty())
        return;
    const NpcTalkInfo& talk = (*talks)[Random::Range(0, static_cast<int>(talks->size()))];
    NpcHead->AsyncSetSprite(talk.Head);
    // Raising the generation first retires a line that is still being typed.
    Start(TypeTalk(Loc::GetText(talk.Idt), ++_talkGeneration));
}

std::string_view PlayCardsUi::TalkShown() const {
    return std::string_view(_talk).substr(0, BytesOf(_talk, _talkShown));
}

Routine PlayCardsUi::TypeTalk(std::string line, int generation) {
    // Typed without tags, since a cut could fall inside one. The count is taken from the tagged
    // line but leaves the tags out as well, so the two agree.
    _talk = StripTags(line);
    const int count = VisibleLength(line);
    _talkShown = 0;
    NpcTalkText->SetText("");
    // A newer line takes over the text from this one.
    for (float elapsed = 0; elapsed < count / NpcTalkTextSpeed && generation == _talkGeneration;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // Checked again after the wait, because a newer line may have started during that frame.
        if (generation != _talkGeneration)
            co_return;
        // At a speed of 10 a line of 20 characters takes 2 seconds, and 5 of them show after half
        // a second.
        _talkShown = std::min(count, static_cast<int>(elapsed * NpcTalkTextSpeed));
        NpcTalkText->SetText(TalkShown());
    }
    if (generation == _talkGeneration) {
        _talkShown = count;
        NpcTalkText->SetText(_talk);
    }
}

Routine PlayCardsUi::PlayAnim(Ref<PlayableDirector> anim) {
    anim->Object().SetActive(true);
    anim->SetTime(0);
    anim->Evaluate();
    anim->PlayFrom(0);
    // A paused timeline is not a finished one; without that test a pause would end the wait and
    // let the game run on. A timeline that is gone ends it too.
    co_await Until([anim] { return !anim || (!anim->IsPlaying() && !anim->IsPaused()); });
}

Routine PlayCardsUi::PlayStartAnim() {
    return PlayAnim(StartAnim);
}

Routine PlayCardsUi::PlayPlayerWinAnim() {
    return PlayAnim(PlayerWinAnim);
}

Routine PlayCardsUi::PlayNpcWinAnim() {
    return PlayAnim(NpcWinAnim);
}

Routine PlayCardsUi::PlayGameTipsAnim(std::string term) {
    // The delay comes before both sound and text, so they start together with the timeline.
    for (float elapsed = 0; elapsed < DelayShowGameTipsTime; elapsed += Time::UnscaledDelta())
        co_await NextFrame();
    AudioManager::PlaySound(term == GameTips_PlayerTurnIdt ? PlayerTurnSound : OtherTipsSound);
    GameTipsText->SetText(Loc::GetText(term));
    co_await PlayAnim(GameTipsAnim);
}

Routine PlayCardsUi::TakeCardAnim(int cardIndex, int toCardIndex, bool isPlayer) {
    AudioManager::PlaySound(TakeCardSound);
    SceneObject& card = CardList.at(cardIndex)->Object();
    // As the last sibling the card is drawn above the others it passes.
    card.SetAsLastSibling();
    const Vec3 start = card.Position();
    const Vec3 target = Hand(isPlayer)[toCardIndex].BackCardsUi->Object().Position();
    for (float elapsed = 0; elapsed <= TakeCardAnimDuration;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // The last frame may overshoot the duration; the clamp then lands the card exactly on its
        // slot.
        card.SetPosition(start + (target - start) * std::clamp(elapsed / TakeCardAnimDuration, 0.0f, 1.0f));
    }
    // The flying card belongs to the deck. The level shows the hand's own card in its place, and
    // Init brings this one back.
    card.SetActive(false);
}

Routine PlayCardsUi::FadeTurnButtons(float target) {
    // Starts from the present alpha, so a fade cut short by its opposite turns round without a
    // jump.
    const float start = PlayerTurnBtnUi->Alpha();
    for (float elapsed = 0; elapsed < kTurnButtonFadeSeconds; elapsed += Time::UnscaledDelta()) {
        PlayerTurnBtnUi->SetAlpha(start + (target - start) * elapsed / kTurnButtonFadeSeconds);
        co_await NextFrame();
    }
    PlayerTurnBtnUi->SetAlpha(target);
}

void PlayCardsUi::SetShowPlayerTurnBtn(bool show) {
    // Two fades at once would both write the alpha.
    _playerTurnBtnTween.Stop();
    _playerTurnBtnTween = Start(FadeTurnButtons(show ? 1 : 0));
    // Presses are switched at once while the look still fades, so a button on its way out takes no
    // more of them.
    PlayerTurnBtnUi->SetBlocksRaycasts(show);
    PlayerTurnBtnUi->SetInteractable(show);
}

void PlayCardsUi::SetPause(bool pause) {
    // Holds the start and tip timelines only; the win timelines and the typed talk run on.
    for (const Ref<PlayableDirector>& anim : {StartAnim, GameTipsAnim}) {
        if (pause)
            anim->Pause();
        else
            anim->Resume();
    }
}

void PlayCardsUi::UpdateSettlementReasonText() {
    if (!_level)
        return;
    switch (_level->State) {
    case PlayCardsState::SettlementSuccess_NpcBoom:
        SettlementReasonText->SetText(Loc::GetText(NpcBoomIdt));
        break;
    case PlayCardsState::SettlementSuccess:
        SettlementReasonText->SetText(Loc::GetText(PlayerWinIdt));
        break;
    case PlayCardsState::SettlementFail_PlayerBoom:
        SettlementReasonText->SetText(Loc::GetText(PlayerBoomIdt));
        break;
    case PlayCardsState::SettlementFail:
        SettlementReasonText->SetText(Loc::GetText(PlayerFailIdt));
        break;
    // Before a result there is no reason to give, and the text stays as it was.
    default:
        break;
    }
}

Routine PlayCardsUi::OpenSettlementSuccessUi() {
    // Relies on the level having stored its result in State; the panel's routine is then returned
    // for the level to await.
    UpdateSettlementReasonText();
    return SettlementUI->OpenSettlementSuccessUi();
}

Routine PlayCardsUi::OpenSettlementFailUi() {
    UpdateSettlementReasonText();
    return SettlementUI->OpenSettlementFailUi();
}

} // namespace Gaolwick
