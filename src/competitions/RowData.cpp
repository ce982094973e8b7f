// Table row text and highlight.
#include "competitions/RowData.h"

#include <charconv>

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace Varnel::Dorvalo::UI {
namespace {
// Without building a string: an idle table frame allocates nothing.
void SetNumber(engine::Text* label, int value) {
    if (!label) return;
    // Room for a sign and ten digits, so the conversion cannot fail; end marks the length, as no
    // terminator is written.
    char digits[12];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    label->SetText(std::string_view(digits, size_t(end - digits)));
}
}  // namespace

void RowData::Show(const std::string& name, int points, int wins, int goals, int losses, bool highlighted) {
    if (Text_TeamName) Text_TeamName->SetText(name);
    SetNumber(Text_TeamScore, points);
    SetNumber(Text_TeamWin, wins);
    SetNumber(Text_TeamGoals, goals);
    SetNumber(Text_TeamLosses, losses);
    // Just remembered here; LateUpdate turns it into the background colour.
    m_Highlighted = highlighted;
}

void RowData::LateUpdate() {
    // Assigned on each LateUpdate, so a change to either colour field shows without another call
    // to Show.
    if (m_Background) m_Background->color = m_Highlighted ? HighlightColor : NormalColor;
}

}  // namespace Varnel::Dorvalo::UI
