// The words the match puts on screen around play, by text id in the language tables; each
// reads in English or Farsi on request, whatever the interface language.
#pragma once
#include <string>

namespace Varnel::Dorvalo::MatchWords {

struct BilingualText {
    const char* textId;
    const std::string& In(bool farsi) const;
};

// Restart prompts; "{key}" stands for the controls. A throw-in is thrown, other restarts passed.
constexpr BilingualText PassPrompt{"MATCH_PASS_PROMPT"};
constexpr BilingualText ThrowPrompt{"MATCH_THROW_PROMPT"};

// Pop-up titles.
constexpr BilingualText GoalTitle{"MATCH_GOAL"};
constexpr BilingualText HalfTimeTitle{"MATCH_HALF_TIME"};

}  // namespace Varnel::Dorvalo::MatchWords
