// The lines of the main page's feed. Any feature can send one:
//
//     Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageExpData>(12));
#pragma once

#include <string>

namespace Gaolwick {

enum class MainPageInfoType { Resource, Exp, PrisonerIn, PrisonerOut, Tips };
enum class MainPageResourceType { Cash, pay };

struct MainPageInfoDataBase {
    virtual ~MainPageInfoDataBase() = default;

    /// Back to the start of its fade-in.
    void Reset() { *this = MainPageInfoDataBase(InfoType, Priority); }

    MainPageInfoType InfoType;
    int Priority; ///< Smaller comes first.

    // The line's life in the feed.
    bool IsStarting = true;
    bool IsEnding = false;
    float AnimationTime = 0;
    float Alpha = 0;
    float TimeCount = 0;
    bool IsStartFinish = false;
    bool IsEndFinish = false;
    bool IsDisplayed = false;

protected:
    MainPageInfoDataBase(MainPageInfoType type, int priority) : InfoType(type), Priority(priority) {}
};

struct MainPageResourceData : MainPageInfoDataBase {
    MainPageResourceData(MainPageResourceType type, int value, std::string text, int priority)
        : MainPageInfoDataBase(MainPageInfoType::Resource, priority), ResourceType(type), ResValue(value),
          TextDisplay(std::move(text)) {}

    MainPageResourceType ResourceType;
    int ResValue;
    std::string TextDisplay;
};

struct MainPageExpData : MainPageInfoDataBase {
    explicit MainPageExpData(int exp) : MainPageInfoDataBase(MainPageInfoType::Exp, 3), ExpValue(exp) {}

    int ExpValue;
};

/// When the next carriage comes.
struct MainPagePrisonInData : MainPageInfoDataBase {
    explicit MainPagePrisonInData(int gameMinutesFromNow);

    int GameHour; ///< Not wrapped at 24.
    int GameMin;
};

struct MainPageTextData : MainPageInfoDataBase {
    static constexpr int kNoCooldown = -1;

    MainPageTextData(std::string text, int id)
        : MainPageInfoDataBase(MainPageInfoType::Tips, -1), TextDisplay(std::move(text)), ID(id) {}

    std::string TextDisplay;
    int ID; ///< Tips with one id share a cooldown.
};

} // namespace Gaolwick
