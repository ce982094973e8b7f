// The words the match puts on screen around play, in both languages, kept together so they can
// move into the language tables as they stand.
#pragma once

namespace Varnel::Dorvalo::MatchWords {

struct BilingualText {
    const char* english;
    const char* farsi;
    const char* In(bool farsi_) const { return farsi_ ? farsi : english; }
};

// Restart prompts; "{key}" stands for the controls. A throw-in is thrown, other restarts passed.
constexpr BilingualText PassPrompt{"Press {key} to pass", "برای پاس {key} را بزنید"};
constexpr BilingualText ThrowPrompt{"Press {key} to throw in", "برای پرتاب {key} را بزنید"};

// Pop-up titles.
constexpr BilingualText GoalTitle{"GOAL!", "گل!"};
constexpr BilingualText HalfTimeTitle{"HALF-TIME", "پایان نیمه اول"};

}  // namespace Varnel::Dorvalo::MatchWords
