// The rules of one league season of eight table slots, applied to the fields of one league held
// by LeagueControl (the three leagues share these rules and differ only in their fields).
#pragma once
#include <array>
#include <string>

#include "competitions/StoredValues.h"

namespace Varnel::Dorvalo {

class LeagueSeason {
public:
    static constexpr int kSlots = 8;
    static constexpr int kOpponents = kSlots - 1;
    static constexpr int kMatchdays = kOpponents;  // Level 7: season over
    using Slots = std::array<int, kSlots>;
    using Opponents = std::array<int, kOpponents>;
    using Pairs = std::array<std::array<int, 2>, 3>;

    // References to one league's fields; `prefix` is the league's key prefix, e.g. "LaLeague_".
    LeagueSeason(const char* prefix, int& level, int& winner, int& playerTeamId, Slots& scores, Slots& wins,
                 Slots& loses, Slots& goals, Slots& teams, Slots& sorted);

    // Slot 0 is the human's club, slots 1..7 the opponents in the order they are met.
    void Start(const Opponents& opponents);
    // The human's result on matchday Level, the three other matches of the matchday, the sort,
    // then the next matchday. Refused (with a log line) outside matchdays 0..6.
    void HandleMatchEnd(const std::array<int, 2>& scores);
    void Sort();
    // Defeats are not stored: every club has played one match a matchday, so those it neither won
    // nor drew (points beyond its wins' are draws) it lost.
    void RebuildLosses();

    // The other matches of a matchday: slots 1..7 without the human's opponent, paired in order.
    static Pairs OtherMatchPairs(int opponentSlot);
    // Table rows by points, highest first, by the table's exchange procedure (ties stay where
    // the exchanges leave them).
    static Slots SortedSlots(const Slots& scores);

    // Stored values in key order: the header keys (level, club, winner), then per slot the club,
    // points, wins and goals.
    void VisitHeader(const StoredValues::Visitor& visit);
    void VisitSlots(const StoredValues::Visitor& visit);

private:
    void ApplyResult(int slotA, int slotB, int goalsA, int goalsB);

    std::string prefix_;
    int& level_;
    int& winner_;
    int& playerTeamId_;
    Slots& scores_;
    Slots& wins_;
    Slots& loses_;
    Slots& goals_;
    Slots& teams_;
    Slots& sorted_;
};

}  // namespace Varnel::Dorvalo
