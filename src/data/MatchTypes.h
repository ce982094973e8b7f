// Values of DataStorage::MatchType, the kind of the current or next match.
#pragma once

namespace Varnel::Dorvalo::MatchTypes {

inline constexpr int Friendly = 0;
inline constexpr int OrvantaLeague = 1;
inline constexpr int PersianLeague = 2;
inline constexpr int Daily = 3;
inline constexpr int PremierLeague = 4;
inline constexpr int LaLiga = 5;

}  // namespace Varnel::Dorvalo::MatchTypes
