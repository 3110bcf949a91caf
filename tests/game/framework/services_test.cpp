/*
 * Checks the services that the rest of the game leans on, from managers and configuration files to
 * scenes, settings, texts and vibration. A test hands the engine its content with Provide, calls
 * the service, and compares the result with what the host, the preferences or the collected errors
 * show. Restart begins a new run with the stored preferences kept, which tells what is saved from
 * what is merely remembered.
 */
#include "engine/assets/assets.h"
#include "engine/core/preferences.h"
#include "engine/ui/text.h"
#include "game/framework/config_asset_reader.h"
#include "game/framework/game_settings_prefs.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/scenes_manager.h"
#include "game/framework/vibration_manager.h"
#include "support/engine_test.h"

using namespace Gaolwick;
using Engine::Assets::Provide;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Gaolwick {
// FIELDS lists Dogs alone, so it is the one key that the JSON may hold, and the test's "Cats" is
// refused.
struct KennelConfig : ScriptableObjectSingleton<KennelConfig> {
    int Dogs = 1;
    FIELDS(Dogs)
};
DEFINE_CONFIG_ASSET(KennelConfig);
} // namespace Gaolwick

namespace {

struct Gatekeeper : Singleton<Gatekeeper> {
    // Asks for the instance while it is still being made: this must give the same object, not
    // start a second one.
    void OnCreate() override { sawItself = Instance() == this; }
    bool sawItself = false;
};

using Services = EngineTest;

TEST_F(Services, AManagerIsMadeOnceAndNeverAgainAfterItsEnd) {
    const auto manager = Gatekeeper::Instance();
    EXPECT_EQ(manager->Object().Name(), "Gatekeeper");
    EXPECT_TRUE(manager->sawItself);
    Provide("Empty.xml", "<Scene/>");
    Engine::Scenes::Load("Empty", Engine::LoadSceneMode::Single);
    EXPECT_EQ(Gatekeeper::Instance().Get(), &*manager);
    // Once destroyed, the manager is not made anew: Instance gives null, and a caller has to allow
    // for that.
    manager->Object().DestroyNow();
    EXPECT_FALSE(Gatekeeper::Instance());
}

TEST_F(Services, AManagerInASceneIsFoundEvenWhenInactive) {
    const auto placed = Build("<Object active='false'/>")->AddComponent<Gatekeeper>();
    EXPECT_EQ(Gatekeeper::Instance(), placed);
}

TEST_F(Services, AConfigurationAssetSaysWhatIsWrongAndPrefersThePlatformsOwn) {
    EXPECT_THAT(ErrorOf(KennelConfig::Instance), HasSubstr("KennelConfig.json is missing"));
    Provide("config/KennelConfig.json", R"({"Cats": 2})");
    EXPECT_THAT(ErrorOf(KennelConfig::Instance), testing::AllOf(HasSubstr("KennelConfig.json"), HasSubstr("Cats")));
    // The faulty common file is still in place, so reading 3 proves that the Android file is taken
    // instead, and that the two failures before did not stick.
    Provide("config/Android/KennelConfig.json", R"({"Dogs": 3})");
    EXPECT_EQ(KennelConfig::Instance().Dogs, 3);
}

TEST_F(Services, APrisonsSceneReplacesTheLastAndOnlyARealLoadIsReported) {
    Provide("scenes/First.xml", "<Scene/>");
    Provide("scenes/Second.xml", "<Scene/>");
    Engine::Referable owner;
    std::vector<std::string> heard;
    // Notes the active scene's name, so "Second" in the list shows that the scene is already
    // active when its callback runs, before the completed message.
    const Engine::Callback<> onLoaded{&owner, [&] { heard.push_back(Engine::Scenes::ActiveName()); }};
    Messages::OnLoadSubLevelCompleted.AddListener(&owner, [&] { heard.push_back("completed"); });

    ScenesManager::LoadSubLevel("First", {}, true);
    RunFrames(2);
    ScenesManager::LoadSubLevel("scenes/Second.xml", onLoaded, true);
    EXPECT_FALSE(Engine::Scenes::IsLoaded("First"));
    RunFrames(2);
    EXPECT_EQ(ScenesManager::SubLevelInfo().Status, SceneLoadStatus::Activated);

    // A failed load reaches neither the callback nor the message: the status stays at Loading, and
    // the list ends with Second's entries.
    ScenesManager::LoadSubLevel("Nowhere", onLoaded, true);
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), HasSubstr("Nowhere"));
    EXPECT_EQ(ScenesManager::SubLevelInfo().Status, SceneLoadStatus::Loading);
    EXPECT_THAT(heard, ElementsAre("completed", "Second", "completed"));
}

TEST_F(Services, TheTaggedLogIsSilentOutsideDebugBuilds) {
    for (const bool isDebug : {true, false}) {
        Restart();
        Provide("config/BuildConfig.json", isDebug ? R"({"Debug": true})" : R"({"Debug": false})");
        MLog::LogWarning("Kennel", "barking");
        EXPECT_EQ(TakeWarnings(), isDebug ? "Kennel barking\n" : "") << isDebug;
    }
}

TEST_F(Services, ASettingsFirstDefaultHoldsForTheRunAndOnlyWritesAreStored) {
    EXPECT_TRUE(GameSettingsPrefs::GetBool("Lamps", true));
    // The default asked for first, true, is remembered and beats this call's false, but nothing is
    // stored.
    EXPECT_TRUE(GameSettingsPrefs::GetBool("Lamps", false));
    EXPECT_FALSE(Engine::Preferences::Has("settings_Lamps"));
    GameSettingsPrefs::SetBool("Lamps", false);
    Restart();
    // The 9 would come back if the key were absent, so 0 means that false was really written.
    EXPECT_EQ(Engine::Preferences::GetInt("settings_Lamps", 9), 0);
    EXPECT_FALSE(GameSettingsPrefs::GetBool("Lamps", true));
}

TEST_F(Services, TheDeviceChoosesTheLanguageOnTheFirstRunOnly) {
    // The device's language, what is kept, and what is shown.
    const std::tuple<const char*, DefaultLanguage, DefaultLanguage> cases[] = {
        {"zh-TW", DefaultLanguage::Chinese_Simplified, DefaultLanguage::Chinese_Simplified},
        {"zh_Hans_CN", DefaultLanguage::Chinese_Simplified, DefaultLanguage::Chinese_Simplified},
        {"zh", DefaultLanguage::English, DefaultLanguage::English},
        {"fr-FR", DefaultLanguage::English, DefaultLanguage::English},
        {"ja-JP", DefaultLanguage::Japanese, DefaultLanguage::English},
        {"ko", DefaultLanguage::Korean, DefaultLanguage::English},
        {"vi_VN", DefaultLanguage::Vietnamese, DefaultLanguage::English}};
    for (const auto& [tag, kept, shown] : cases) {
        Engine::Preferences::Clear();
        // The second start finds the first one's choice in the preferences, so a device that now
        // says zh-CN changes nothing: "ja-JP" keeps Japanese and shows English both times.
        for (const char* device : {tag, "zh-CN"}) {
            host.language = device;
            Restart();
            LanguageManager::Init();
            EXPECT_EQ(LanguageManager::SelectedLanguage(), kept) << tag;
            EXPECT_EQ(LanguageManager::CurrentLanguage(), shown) << tag;
        }
    }
}

TEST_F(Services, TextsFollowTheLanguageAndMissingTermsShowThemselves) {
    Provide("texts/en/kennel.json", R"({"kennel_dogs": "{0} dogs", "kennel_blank": "", "kennel_name": "Kennel"})");
    Provide("texts/zh/kennel.json", R"({"kennel_name": "犬舍"})");
    LanguageManager::Init();
    EXPECT_EQ(Loc::GetModelText("kennel_dogs", 5), "5 dogs");
    EXPECT_EQ(Loc::GetText("kennel_blank"), "");
    EXPECT_EQ(TakeWarnings(), "");

    EXPECT_EQ(Loc::GetModelText("no {0}", 5), "no 5");
    // A missing term serves as its own format. One argument fills its single placeholder; with two
    // the text stays as it is.
    EXPECT_EQ(Loc::GetModelText("no {0}", 5, 6), "no {0}");
    EXPECT_THAT(TakeWarnings(), HasSubstr(" 找不到IDT: no {0}"));

    const auto label = Build("<Text name='Label' term='kennel_name'/>")->GetComponent<Engine::Text>();
    // The label was built before the change and holds its term, so the new language reaches it
    // without a rebuild.
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    EXPECT_EQ(label->GetText(), "犬舍");
}

TEST_F(Services, ATermThatIsDefinedTwiceIsAnError) {
    Provide("texts/xx/a.json", R"({"gate": "first"})");
    Provide("texts/xx/b.json", R"({"gate": "second"})");
    EXPECT_EQ(Loc::ReadTerms("xx").At("gate"), "first");
    EXPECT_EQ(TakeErrors(), "texts/xx/b.json: the term gate is also in texts/xx/a.json\n");
}

TEST_F(Services, OnlyRealPresetsVibrate) {
    VibrationManager::PlayPreset_FullPlatform(VibrationPresetType::None);
    // None is passed over quietly, while a value outside the enumeration is an error that names
    // it. Neither reaches the host, so the count ends at 1.
    EXPECT_THAT(ErrorOf([] { VibrationManager::PlayPreset_FullPlatform(VibrationPresetType{9}); }), HasSubstr("9"));
    VibrationManager::PlayPreset_FullPlatform(VibrationPresetType::SoftImpact);
    EXPECT_EQ(host.vibrations, 1);
}

} // namespace
