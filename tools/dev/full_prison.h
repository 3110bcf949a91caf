// A prison at its largest, which is what the benchmark measures and the save tests damage.
#pragma once

namespace Dev {

class GameDriver;

/// Enters the prison, builds and hires everything, and gives every bed a prisoner whose term does not end.
void FillPrison(GameDriver& game, int levelId);

/// Crowds it past its beds, for measuring: prisoners who share taken beds and follow the schedule, and jailers.
/// All of it is one save.
void AddCrowd(int prisoners, int staff);
/// Takes the newest prisoners and jailers out again, unpaid. All of it is one save.
void RemoveCrowd(int prisoners, int staff);

/// Zooms out as far as a player can, over the middle of the prison.
void LookAtWholePrison(GameDriver& game);

} // namespace Dev
