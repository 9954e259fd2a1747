#pragma once

#include <string>

namespace ostrevan {

/// Static data with round numbers for the tests of the rules, so that tuning the game never breaks one.
///
/// - heroes 1 to 30: hero 1 costs 5 and taps for 1, hero 2 costs 50, hero n costs 10^n;
/// - monsters 1 to 132, all with a base life of 10;
/// - zones 1 to 13: zone z has monsters 2 and 3, boss 40 + z and sub-boss 60 + z (none in zone 4);
/// - upgrades 1 to 9 (one of each effect), 106 and 132;
/// - achievements 1 to 4;
/// - ancients 3 to 31: from 10 on a level costs its number and gives a bonus of 1;
/// - outsiders 1 to 5, bonus types 1 to 25, one picture for each kind of item, premium items 1 to 6.
const std::string& smallTables();

}  // namespace ostrevan
