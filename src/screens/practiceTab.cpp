#include "screens/practiceTab.hpp"
#include "language/translation.hpp"

#include "records/scoreTable.hpp"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

struct practicePlace {
    const char* name;
    int wave;
    int loop;
};
constexpr std::array<practicePlace, practiceTab::kPlaceCount> kPlaces{{
    {N_("Wave 1"), 1, 1},
    {N_("Wave 2"), 2, 1},
    {N_("Wave 3"), 3, 1},
    {N_("The boss"), kBossWave, 1},
    {N_("Loop 2"), 1, 2},
    {N_("Loop 3"), 1, 3},
}};

// The place of a choice; a wave the list does not start at, the nearest it does.
std::size_t placeOf(const practiceChoice& choice) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i)
        if (kPlaces[i].wave == choice.wave && kPlaces[i].loop == choice.loop) return i;
    return static_cast<std::size_t>(std::clamp(choice.wave, 1, kBossWave) - 1);
}

}  // namespace

practiceTab::practiceTab(practiceChoice choice, bool inList)
    : m_place(placeOf(choice)), m_difficulty(tableDifficulty(choice.difficulty)), m_inList(inList) {}

practiceChoice practiceTab::choice() const {
    const practicePlace& place = kPlaces[m_place];
    return {place.wave, m_difficulty, place.loop};
}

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
        text += std::string(m_inList && i == m_place ? "> " : "") + trUtf8(kPlaces[i].name) + "\n";
    // One short line for the rule and the keys, so the six places fit the panel at every shape.
    text += trUtf8("Never ranked.") + "   ";
    text += m_inList ? trUtf8("Return: start, Escape: back") : trUtf8("Return: choose where to start");
    return text;
}

}  // namespace korvane
