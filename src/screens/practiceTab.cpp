#include "screens/practiceTab.hpp"
#include "language/translation.hpp"

#include "records/scoreTable.hpp"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

constexpr std::array<const char*, practiceTab::kPlaceCount> kPlaces{
    {N_("Wave 1"), N_("Wave 2"), N_("Wave 3"), N_("The boss")}};

}  // namespace

practiceTab::practiceTab(practiceChoice choice, bool inList)
    : m_place(static_cast<std::size_t>(std::clamp(choice.wave, 1, static_cast<int>(kPlaceCount)) - 1)),
      m_difficulty(tableDifficulty(choice.difficulty)),
      m_inList(inList) {}

practiceTab::answer practiceTab::keys(const actionSet& actions) {
    answer said = answer::none;
    const int direction = actions.horizontalPress();
    const int difficulty = m_difficulty + direction;
    if (direction != 0 && difficulty >= 0 && difficulty < kDifficultyCount) {
        m_difficulty = difficulty;
        said = answer::moved;
    }
    if (!m_inList) {
        if (!actions.pressed(action::accept)) return said;
        m_inList = true;
        return answer::moved;
    }
    if (actions.pressed(action::back)) {
        m_inList = false;
        return answer::moved;
    }
    if (actions.pressed(action::up) && m_place > 0) {
        --m_place;
        said = answer::moved;
    }
    if (actions.pressed(action::down) && m_place + 1 < kPlaceCount) {
        ++m_place;
        said = answer::moved;
    }
    return actions.pressed(action::accept) ? answer::started : said;
}

std::string practiceTab::text() const {
    // Two blank lines keep the title as far down as the other pages' text.
    std::string text = "\n\n" +
                       fillUtf8(trUtf8("Practice, {1}   ({2} of 4, Left and Right)"),
                                {trUtf8(difficultyName(m_difficulty)), std::to_string(m_difficulty + 1)}) +
                       "\n";
    for (std::size_t i = 0; i < kPlaceCount; ++i)
        text += std::string(m_inList && i == m_place ? "> " : "") + trUtf8(kPlaces[i]) + "\n";
    text += trUtf8("Every life, no score; a practice run is never ranked.") + "\n";
    text += m_inList ? trUtf8("Return: start, Escape: back") : trUtf8("Return: choose where to start");
    return text;
}

}  // namespace korvane
