// The real game under a `TouchDriver`: what `gaolwick-dev` and the journeys drive.
#pragma once

#include "dev/court_reading.h"
#include "dev/touch_driver.h"

namespace Dev {

class GameDriver : public TouchDriver {
public:
    /// Starts the game; its first frame is yet to run.
    explicit GameDriver(const DriverOptions& options = {});

    /// Quits, lets `awaySeconds` pass and starts again on the same saves.
    void Restart(double awaySeconds = 0);

    /// The open pages by the names of their ids, such as "MainPage".
    std::vector<std::string> Pages() const;
    bool IsOpen(std::string_view page) const;
    /// Whether that page is open and takes input, and the loading screen is gone.
    bool TakesInput(std::string_view page) const;
    /// Runs until that page is open and takes input, and the loading screen is gone.
    void Until(std::string_view page);
    /// Runs until a prison is running and nothing covers it.
    void UntilInPrison();
    /// Moves to a prison without touches, whatever the rank.
    void EnterPrison(int levelId);
    /// Drags the camera over the room if need be, and taps it.
    void TapRoom(int roomInstanceId);
    /// The same, but returns false when the room stays covered.
    bool TryTapRoom(int roomInstanceId);
    /// Taps the screen where the main camera shows that point of the world.
    void TapWorld(Engine::Vec3 point);
    /// Random touches that keep away from the debug console, whose buttons cheat, quit and raise errors on purpose.
    void Monkey(int touches);

    /// Where the running guide asks to be touched: its dialog, or the control that its finger points at. None while
    /// no guide runs or it asks for nothing.
    std::optional<Engine::Vec2> GuideTouch() const;
    /// Where a player touches while the collected-jailer guide leaves him its free draw.
    std::optional<Engine::Vec2> FreeDrawTouch() const;
    /// Touches whatever the guides ask for, as a player would, until none runs or after so many touches, or until the
    /// running guide leaves the player to play on his own; fails when that takes over `timeoutSeconds`.
    void FollowGuides(int touches = -1, double timeoutSeconds = 600);

    /// Waits for the running hearing to offer options, and taps one that leads to the won verdict, one that loses at
    /// once, or one that searches, as a player who has read the case would.
    void ChooseOption(Choice choice);

    /// What can be seen and pressed.
    Engine::Json Ui() const;
    /// The newest save file, decrypted.
    Engine::Json Record();
    Engine::Json Stats();

private:
    std::string _guideShots;
    int _guideShotCount = 0;
};

} // namespace Dev
