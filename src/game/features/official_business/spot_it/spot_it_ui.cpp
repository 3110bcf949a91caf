/*
 * Builds and runs the screen on which differences are tapped. Init clears what the last game left,
 * fits the screen and awaits Build, which loads the picture, gives each child of its "Source" a
 * tap button and a cell in the bottom rows, and tells the level how many there are. That child's
 * index is shared by the image, button and cell lists and by the level's flags. A tap on a button
 * goes to the level, which calls back OnSourceFound for the ring and the flight; a tap on the
 * background goes to OnSpotWrong. OnUpdate redraws the clock from the level's countdown.
 */
#include "game/features/official_business/spot_it/spot_it_ui.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/spot_it/spot_it_level.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/vibration_manager.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kFlightSeconds = 0.5f;
// Shorter than kLandingWait, so the shrink is over before the pulse starts to drive the same
// scale.
constexpr float kShrinkSeconds = 0.35f;
// Shorter than kFlightSeconds, so the cell lights up during the last tenth of a second of the
// flight.
constexpr float kLandingWait = 0.4f;
constexpr float kPulseSeconds = 0.3f;
// The pulse enlarges the copy by 1.2, so at its peak it reaches 0.7 * 1.2 = 0.84 of the cell's
// icon.
constexpr float kCellShare = 0.7f;
constexpr float kWrongMarkSeconds = 1.5f;
/// The red part of the bar grows by this many seconds' worth, whatever a wrong tap costs.
constexpr float kBarPenaltySeconds = 5;
constexpr float kWarningLead = 0.5f;
/// The least width and height, in the screen's units, that a difference takes touches over.
constexpr float kLeastTouch = 96;
/// The space that the screen is laid out in.
constexpr Vec2 kLayout{1080, 1920};

RectTransform& RectOf(SceneObject& object) {
    return *object.GetOrAddComponent<RectTransform>();
}

} // namespace

// Gives layout units per pixel. The division is between integers, so the height decides for
// screens less than twice as tall as wide: 1440 by 2560 gives 1 and so 1920 / 2560 = 0.75. At 1080
// by 2400 it gives 2, and the width decides: 1080 / 1080 = 1.
float SpotIt::ScreenRatio(Vec2 screenSize) {
    const int tallness = static_cast<int>(screenSize.y) / std::max(1, static_cast<int>(screenSize.x));
    return tallness < 2 ? kLayout.y / screenSize.y : kLayout.x / screenSize.x;
}

// Fractions are dropped and negatives count as zero: 125.7 shows as 02:05, 0.9 as 00:00.
std::string SpotIt::FormatCountdown(float seconds) {
    const int whole = static_cast<int>(std::max(0.0f, seconds));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

// Returns the blue, red and green fills in x, y and z. After a loss the offset is negative:
// progress 0.5 with offset -0.1 gives blue 0.5 and red 0.6, so red reaches 0.1 past blue. With
// offset +0.1 blue is 0.4 and green 0.5. At offset 0 only blue is filled.
Vec3 SpotIt::TimeBars(float progress, float offset) {
    const auto clamp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return {clamp(offset > 0 ? progress - offset : progress), clamp(offset < 0 ? progress - offset : 0),
            clamp(offset > 0 ? progress : 0)};
}

Vec2 SpotIt::MarkSize(Vec2 difference, float minSize) {
    return difference.x > minSize ? difference : Vec2(minSize);
}

// Takes the smaller of the two ratios so that both sides fit. A 200 by 50 difference in a 100 by
// 100 cell with share 0.7 gives min(0.5, 2) * 0.7 = 0.35. Sizes below 1 count as 1, which avoids
// dividing by zero.
float SpotIt::LandingScale(Vec2 cell, Vec2 difference, float share) {
    const Vec2 size = glm::max(difference, Vec2(1));
    return std::min(cell.x / size.x, cell.y / size.y) * share;
}

REGISTER_COMPONENT(SpotItSourceButton);
REGISTER_COMPONENT(SpotItBottomSourceCell);
REGISTER_COMPONENT(SpotItCorrectPrefab);
REGISTER_COMPONENT(SpotItUi);

void SpotItSourceButton::OnCreate() {
    // Registered once for the button's whole life in the pool. The index is read at the moment of
    // the tap, so SetButton can reassign the button without touching the handler.
    Btn->onClick.Add(this, [this] {
        if (_spotItUi)
            _spotItUi->OnSourceBtnPressed(_index);
    });
}

void SpotItSourceButton::SetButton(Ref<SpotItUi> ui, int index, float width, float height) {
    _spotItUi = ui;
    _index = index;
    Rectangle().SetSize({width, height});
    // A small difference takes a finger's touch a little beyond its edges.
    const Vec2 pad = glm::max(Vec2(kLeastTouch) - Vec2(width, height), Vec2(0)) * 0.5f;
    // The padding is half of what is lacking on each axis: 40 by 120 is 56 short in width, so it
    // gets 28 at the left and right and none above or below.
    Rectangle().SetTouchPadding({pad.x, pad.y, pad.x, pad.y});
}

void SpotItBottomSourceCell::SetData(Ref<SpotItUi> ui, int index) {
    _index = index;
    SourceImage->SetSprite(ui->GetSourceSprite(index));
    // Cells are reused, so everything that PlayShowCorrect changes has to be put back here, or a
    // difference would look found from the start.
    SourceImage->SetGreyed(true);
    SourceImage->SetAlpha(0.55f);
    CorrectBG->Object().SetActive(false);
    CorrectImage->Object().SetActive(false);
}

void SpotItBottomSourceCell::PlayShowCorrect() {
    SourceImage->SetGreyed(false);
    SourceImage->SetAlpha(1);
    CorrectBG->Object().SetActive(true);
    CorrectImage->Object().SetActive(true);
    ShowCorrectAni->Play();
    AudioManager::PlaySound(AudioConfig::Instance().SpotItCorrectIcon);
}

void SpotItCorrectPrefab::Show(float width, float height) {
    Rectangle().SetSize(SpotIt::MarkSize({width, height}, minSize));
    // A reused ring may still carry the MissedInk that PlayEndAnim gave it.
    CorrectImage->SetColor(Color(1, 1, 1, 1));
    if (!CorrectImages.empty())
        CorrectImage->AsyncSetSprite(CorrectImages[Random::Range(0, static_cast<int>(CorrectImages.size()))]);
    ShowAni->Play();
}

void SpotItUi::OnCreate() {
    for (const Ref<PlayableDirector>& anim : {StartAnim, TimeEndAnim, CountdownWarningAnim, TimePunishmentRed})
        anim->SetRealTime(true);
    // PlayBanner only shows a banner; these two handlers hide it again when its animation stops.
    StartAnim->Stopped.Add(this, [this] { StartUI->SetActive(false); });
    TimeEndAnim->Stopped.Add(this, [this] { TimeEndUI->SetActive(false); });
    BgButton->onClick.Add(this, &SpotItUi::OnBgButtonPressed);
    const auto pool = [this](const char* name, const Template& source, int size) {
        return Pool({.name = name,
                     .singlePoolPrefab = source,
                     .size = size,
                     .autoSizeIncrement = true,
                     .objectsContainer = &Object()});
    };
    _sourceBtnPool = pool("SpotItSourceBtnPool", SourceButtonObj, 9);
    _successPool = pool("SpotItSuccessPool", CorrectObj, 9);
    _sourceBottomPool = pool("SpotItSourceBottomPool", SourceBottomCell, 14);
    _sourceImagePool = pool("SpotItSourceImagePool", SourceImageObj, 5);
    _wrongPool = pool("SpotItWrongPool", WrongObj, 3);
}

void SpotItUi::FitToScreen() {
    _screenRatio = SpotIt::ScreenRatio(Screen::Size());
    // One unit of the screen is 1 / ratio pixels, whatever the canvas makes of a unit above it.
    const Ref<RectTransform> parent = Rectangle().Parent();
    // Measures how many pixels one unit of the parent covers, by mapping two points one unit apart
    // to the screen.
    const float parentPixels = parent ? parent->LocalToScreen(Vec2(1, 0)).x - parent->LocalToScreen(Vec2(0)).x : 1;
    // With a ratio of 0.75 and 2 pixels to a parent unit the scale is 1 / 1.5, so one unit here
    // covers 1.33 pixels. The floor of 1e-4 prevents a division by zero.
    const float scale = 1 / (_screenRatio * std::max(parentPixels, 1e-4f));
    Object().SetLocalScale(Vec3(scale, scale, 1));
    // In layout units: 1440 by 2560 pixels at 0.75 becomes 1080 by 1920.
    Rectangle().SetSize(Screen::Size() * _screenRatio);
}

void SpotItUi::OnDisable() {
    // Without a level, OnUpdate stops refreshing the clock and could not start the warning again.
    _level = nullptr;
    _isInited = false;
    CountdownWarningAnim->Stop();
}

void SpotItUi::Clear() {
    if (_levelUIObj)
        _levelUIObj->DestroyNow();
    _levelUIObj = nullptr;
    for (Pool* pool : {&_sourceBtnPool, &_successPool, &_sourceBottomPool, &_sourceImagePool})
        pool->ReturnToPoolEverything();
    _sourceButtons.clear();
    _sourceImages.clear();
    _bottomSourceCells.clear();
    CountdownText->SetColor(Color(1, 1, 1, 1));
    CountdownText->Object().SetLocalScale(Vec3(1));
    _isInited = false;
    // A flight left running from the last game could light a cell that the pool has since handed
    // to the new one.
    for (TaskHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
    TimePunishmentRed->Stop();
    // Rewinding and evaluating applies the first frame, so a red flash cut off halfway does not
    // stay on the screen.
    TimePunishmentRed->SetTime(0);
    TimePunishmentRed->Evaluate();
}

Routine SpotItUi::Init(Ref<SpotItLevel> level) {
    Clear();
    FitToScreen();
    _levelPage = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    _level = level;
    _isInited = false;
    _currentProgress = 1;
    _currentProgressOffset = 0;
    CountdownWarningAnim->Stop();
    // Given as a callback because nothing has been found yet; the panel can ask for the reward
    // once the score is known.
    SettlementUI->Init(level->TargetEventState, [this](bool isAd) { return Reward(isAd); });
    StartUI->SetActive(false);
    TimeEndUI->SetActive(false);
    // Needs _level, which is set above; without it the method returns at once.
    RefreshCountDown();
    co_await Build(level);
}

Routine SpotItUi::Build(Ref<SpotItLevel> level) {
    Template picture(level->LevelConfig->PrefabPath);
    picture.Preload();
    co_await NextFrame();
    // The level may have gone during the frame that was waited.
    if (!level)
        co_return;
    _levelUIObj = Instantiate(picture, LevelLoadTrans);
    _levelUIObj->SetLocalPosition(Vec3(0));
    const Ref<SceneObject> source = _levelUIObj->Find("Source");
    if (!source) {
        Log::Error(Format("The spot-the-difference picture \"{0}\" is set up wrongly: it has no \"Source\"",
                          picture.Address()));
        co_return;
    }
    const int count = source->ChildCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& difference = source->Child(i);
        const Ref<Image> image = difference.GetComponent<Image>();
        // Each child adds one entry to this list and one to the buttons, and the second loop adds
        // one cell, so index i means the same difference in all three.
        _sourceImages.push_back(image);
        const Ref<SceneObject> object = Take(_sourceBtnPool, MarkLayer);
        RectTransform& rect = RectOf(*object);
        // Anchors come before the position, which is measured from them. Position, scale and
        // rotation are then copied from the difference, so the button covers it as long as the
        // mark layer and "Source" share one layout.
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetAnchoredPosition(RectOf(difference).AnchoredPosition());
        object->SetLocalScale(difference.LocalScale());
        object->SetLocalRotation(difference.LocalRotation());
        const Ref<SpotItSourceButton> button = object->GetComponent<SpotItSourceButton>();
        const Vec2 size = RectOf(difference).Size();
        button->SetButton(this, i, size.x, size.y);
        _sourceButtons.push_back(button);
    }
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> object =
            Take(_sourceBottomPool, i < SpotIt::UpperRowCount(count) ? BottomUpLayer : BottomDownLayer);
        const Ref<SpotItBottomSourceCell> cell = object->GetComponent<SpotItBottomSourceCell>();
        cell->SetData(this, i);
        _bottomSourceCells.push_back(cell);
    }
    // Must come before _isInited is set, because StartGame goes on once it sees that flag and
    // relies on the number of differences.
    level->InitSourceData(count);
    UpdateScoreText(false);
    ScoreTotalText->SetText("/" + std::to_string(count));
    _isInited = true;
}

// A pooled object keeps the scale and rotation of its last use, so both are reset. Its position is
// not, and the last place among its siblings draws it above them.
Ref<SceneObject> SpotItUi::Take(Pool& pool, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = pool.GetPooledObject();
    object->SetParent(parent);
    object->SetAsLastSibling();
    object->SetLocalScale(Vec3(1));
    object->SetLocalRotation(Quat(1, 0, 0, 0));
    return object;
}

Ref<SpotItBottomSourceCell> SpotItUi::BottomCell(int index) const {
    return index >= 0 && index < std::ssize(_bottomSourceCells) ? _bottomSourceCells[index] : nullptr;
}

Sprite SpotItUi::GetSourceSprite(int index) const {
    if (index < 0 || index >= std::ssize(_sourceImages) || !_sourceImages[index])
        return {};
    return _sourceImages[index]->GetSprite();
}

void SpotItUi::OnUpdate() {
    if (_isInited && _level)
        RefreshCountDown();
}

void SpotItUi::RefreshCountDown() {
    if (!_level)
        return;
    const float countdown = _level->Countdown();
    CountdownText->SetText(SpotIt::FormatCountdown(countdown));
    // A level without a time limit would divide by zero, so its bar is simply empty.
    _currentProgress = _level->MaxCountdown() > 0 ? countdown / _level->MaxCountdown() : 0;
    const Vec3 bars = SpotIt::TimeBars(_currentProgress, _currentProgressOffset);
    ProgressBar_Blue->SetFillAmount(bars.x);
    ProgressBar_Red->SetFillAmount(bars.y);
    ProgressBar_Green->SetFillAmount(bars.z);
    const float step = ProgressBarOffsetSpeed * Time::UnscaledDelta();
    const float o = _currentProgressOffset;
    // Eases the offset towards zero without passing it: -0.03 with a step of 0.05 becomes 0, not
    // 0.02. It runs after the bars are drawn, so a new penalty is seen at full size for one frame.
    _currentProgressOffset = o > 0 ? std::max(0.0f, o - step) : std::min(0.0f, o + step);

    const float threshold = _level->TimeEndFlashRed + kWarningLead;
    if (countdown <= threshold && !CountdownWarningAnim->IsPlaying()) {
        CountdownWarningAnim->SetWrap(DirectorWrap::Loop);
        // Starts the warning as far in as the clock has already passed the threshold. With a
        // threshold of 10.5 and a wrong tap that drops the countdown to 8, it begins at 2.5
        // seconds and stays in step with the clock.
        CountdownWarningAnim->SetTime(threshold - countdown);
        CountdownWarningAnim->Evaluate();
        CountdownWarningAnim->PlayFrom(threshold - countdown);
    } else if (countdown > threshold && CountdownWarningAnim->IsPlaying()) {
        // Back to the first frame before stopping, so that no half-played warning colour is left
        // behind.
        CountdownWarningAnim->SetTime(0);
        CountdownWarningAnim->Evaluate();
        CountdownWarningAnim->Stop();
    }
}

Vec3 SpotItUi::Bars() const {
    return {ProgressBar_Blue->FillAmount(), ProgressBar_Red->FillAmount(), ProgressBar_Green->FillAmount()};
}

void SpotItUi::UpdateScoreText(bool isPlayAni) {
    ScoreText->SetText(std::to_string(_level ? _level->Score() : 0));
    if (isPlayAni)
        ScoreAnim->Play();
}

void SpotItUi::OnSourceBtnPressed(int index) {
    if (_level && !_level->IsSourceFound(index))
        _level->SetSourceFound(index);
}

void SpotItUi::OnSourceFound(int index) {
    if (index < 0 || index >= std::ssize(_sourceButtons))
        return;
    _sourceButtons[index]->Object().SetActive(false);
    UpdateScoreText(true);

    MarkDifference(index);
    AudioManager::PlaySound(AudioConfig::Instance().SpotItCorrect);
    VibrationManager::PlayPreset_FullPlatform(VibrationPresetType::LightImpact);
    // The handle is kept so that Clear can stop the flight.
    _routines.push_back(Start(Fly(index)));
}

// Rings a difference for both outcomes: OnSourceFound keeps the plain colour, while PlayEndAnim
// tints the returned ring. The rotation is not copied, so the ring stays upright even over a
// turned difference.
Ref<SpotItCorrectPrefab> SpotItUi::MarkDifference(int index) {
    const Ref<Image>& difference = _sourceImages[index];
    const Ref<SceneObject> mark = Take(_successPool, MarkLayer);
    RectTransform& rect = RectOf(*mark);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetAnchoredPosition(RectOf(difference->Object()).AnchoredPosition());
    mark->SetLocalScale(difference->Object().LocalScale());
    const Vec2 size = RectOf(difference->Object()).Size();
    const Ref<SpotItCorrectPrefab> ring = mark->GetComponent<SpotItCorrectPrefab>();
    ring->Show(size.x, size.y);
    return ring;
}

Routine SpotItUi::Fly(int index) {
    const Ref<Image> difference = _sourceImages[index];
    const Ref<SpotItBottomSourceCell> cell = _bottomSourceCells[index];
    // Above the rows at the bottom, which lie outside the mark layer.
    const Ref<SceneObject> copy = Take(_sourceImagePool, &Object());
    const Ref<Image> image = copy->GetComponent<Image>();
    image->SetSprite(difference->GetSprite());
    RectTransform& rect = RectOf(*copy);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSize(RectOf(difference->Object()).Size());
    copy->SetLocalScale(difference->Object().LocalScale());
    copy->SetLocalRotation(difference->Object().LocalRotation());
    // The copy has a different parent from the difference, so the world position is used and not
    // the anchored one.
    copy->SetPosition(difference->Object().Position());

    const float k = SpotIt::LandingScale(RectOf(cell->SourceImage->Object()).Size(), rect.Size(), kCellShare);
    // These three tweens are not awaited and run side by side; only the wait below holds the
    // routine back.
    Tweens::Move(copy, cell->SourceImage->Object().Position(), kFlightSeconds).SetEase(Ease::InOutCubic).SetRealTime();
    Tweens::LocalRotate(copy, Quat(1, 0, 0, 0), kFlightSeconds).SetEase(Ease::InOutCubic).SetRealTime();
    Tweens::Scale(copy, Vec3(k, k, 1), kShrinkSeconds).SetRealTime();
    co_await RealSeconds(kLandingWait);
    // Either object may have been destroyed during the wait.
    if (!copy || !cell)
        co_return;
    cell->PlayShowCorrect();
    co_await Tweens::Sequence(copy)
        .Append(Tweens::Scale(copy, Vec3(k * 1.2f, k * 1.2f, 1), kPulseSeconds).SetEase(Ease::InOutCubic))
        .Append(Tweens::Scale(copy, Vec3(k, k, 1), kPulseSeconds).SetEase(Ease::InOutCubic))
        .SetRealTime();
    // Only hidden, not destroyed, because the copy belongs to the pool.
    if (copy)
        copy->SetActive(false);
}

void SpotItUi::OnBgButtonPressed() {
    if (!_level || !_isInited || _level->Countdown() <= 0)
        return;
    _level->OnSpotWrong();
    _routines.push_back(Start(ShowWrong(Input::Instance().LastPosition())));
    VibrationManager::PlayPointVibration(1, 1);
    TimePunishmentRed->PlayFrom(0);
    // In a game of 100 seconds each wrong tap adds 5 / 100 = 0.05 of the bar in red. Quick taps
    // add up until RefreshCountDown has eased the offset away.
    if (_level->MaxCountdown() > 0)
        _currentProgressOffset -= kBarPenaltySeconds / _level->MaxCountdown();
}

Routine SpotItUi::ShowWrong(Vec2 pointer) {
    const Ref<SceneObject> mark = _wrongPool.GetPooledObject();
    mark->SetParent(&Object());
    mark->SetAsLastSibling();
    mark->SetLocalScale(Vec3(1));
    // A mark without this label is still shown, just without the seconds lost.
    if (const Ref<SceneObject> label = mark->FindDescendant("TimePunishment"))
        if (const Ref<Text> text = label->GetComponent<Text>())
            text->SetText(Format("-{0}s", OfficialBusinessManager::Instance()->Config.WrongTimePunishment));
    RectTransform& rect = RectOf(*mark);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    const Vec2 screen = Screen::Size();
    // Turns pixels into layout units measured from the centre. On a 1440 by 2560 screen a tap at
    // (1080, 1280) is (360, 0) from the centre, and times 0.75 that is (270, 0).
    rect.SetAnchoredPosition((pointer - screen * 0.5f) * _screenRatio);
    AudioManager::PlaySound(AudioConfig::Instance().SpotItWrong);
    co_await RealSeconds(kWrongMarkSeconds);
    if (mark)
        mark->SetActive(false);
}

Routine SpotItUi::PlayBanner(Ref<SceneObject> banner, Ref<PlayableDirector> anim) {
    banner->SetActive(true);
    anim->SetWrap(DirectorWrap::None);
    anim->SetTime(0);
    anim->Evaluate();
    anim->PlayFrom(0);
    // A paused animation counts as unfinished, so pausing during a banner does not let StartGame
    // move on. If the director is destroyed the wait ends.
    co_await Until([anim] { return !anim || (!anim->IsPlaying() && !anim->IsPaused()); });
}

Routine SpotItUi::PlayStartAnim() {
    return PlayBanner(StartUI, StartAnim);
}

Routine SpotItUi::PlayEndAnim(bool isFindAll) {
    TimeEndText->SetText(Loc::GetText(isFindAll ? AllFoundIdt : TimeUpIdt));
    // What was missed is ringed in another ink, so that the player sees where he should have looked.
    for (int i = 0; _level && i < std::ssize(_sourceImages); ++i)
        if (!_level->IsSourceFound(i)) {
            // After a win each difference has been found, so this loop marks nothing.
            _sourceButtons[i]->Object().SetActive(false);
            MarkDifference(i)->CorrectImage->SetColor(MissedInk);
        }
    return PlayBanner(TimeEndUI, TimeEndAnim);
}

void SpotItUi::SetPause(bool pause) {
    // Only the banners need holding here; the countdown is stopped by the level.
    for (const Ref<PlayableDirector>& anim : {StartAnim, TimeEndAnim}) {
        if (pause)
            anim->Pause();
        else
            anim->Resume();
    }
}

std::pair<int, int> SpotItUi::Reward(bool isAd) const {
    if (!_level || !_level->TargetEventState)
        return {0, 0};
    const OfficialEventState& event = *_level->TargetEventState;
    const float share = _level->ScorePercentage();
    // Experience first, chips second, each cut to a whole number: 12.9 pays 12. The share counts
    // what was found even in a lost game, so 3 of 5 gives 0.6.
    return {TruncateToInt(event.GetSpotItReward(OfficialEventRewardType::Exp, share, isAd)),
            TruncateToInt(event.GetSpotItReward(OfficialEventRewardType::Chip, share, isAd))};
}

void SpotItUi::ShowResult() {
    if (!_level)
        return;
    const bool isWon = _level->IsAllSourceFound();
    // The texts receive the score, the total and the time left, in that order, so a translation
    // can use {0}, {1} and {2}.
    SettlementUI->SetScoreText(Format(Loc::GetText(isWon ? WinResultIdt : LoseResultIdt), _level->Score(),
                                      _level->SourceCount(), SpotIt::FormatCountdown(_level->Countdown())));
}

Routine SpotItUi::OpenSettlementSuccessUi() {
    // Fills in the result before the panel opens, while the level still holds the final score and
    // time.
    ShowResult();
    return SettlementUI->OpenSettlementSuccessUi();
}

Routine SpotItUi::OpenSettlementFailUi() {
    ShowResult();
    return SettlementUI->OpenSettlementFailUi();
}

} // namespace Gaolwick
