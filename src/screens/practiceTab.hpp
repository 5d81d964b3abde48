#pragma once
// The info screen's Practice tab: where a practice run starts ("Wave 1" to "The boss", then
// "Loop 2" and "Loop 3" from their first wave) and on which difficulty. Return (A) enters its list; there Up and Down
// choose the place, Left and Right (also outside the list) the difficulty, from the options screen's; Return (A) starts
// the run, Escape (B) goes back to the tabs.

#include "input/playerActions.hpp"

#include <cstddef>
#include <string>

namespace korvane {

// A practice run chosen on the tab: the wave it starts at (4 the boss), its difficulty and its
// loop (a run started in a later loop goes on to the loops after it).
struct practiceChoice {
    int wave = 1;
    int difficulty = 1;
    int loop = 1;
    bool operator==(const practiceChoice& other) const {
        return wave == other.wave && difficulty == other.difficulty && loop == other.loop;
    }
};

class practiceTab {
public:
    static constexpr std::size_t kPlaceCount = 6;

    // The tab shows `choice`'s difficulty and place; `inList` opens it in the list (coming back
    // from a practice run).
    explicit practiceTab(practiceChoice choice = {}, bool inList = false);

    // What the tab's keys did.
    enum class answer {
        none,     // nothing to hear
        moved,    // the list or the difficulty moved: the tab sound plays
        started,  // Return in the list: the run to play is choice()
    };
    answer keys(const actionSet& actions);

    bool inList() const { return m_inList; }
    practiceChoice choice() const;
    // The tab's body: its title, the six places (the chosen one marked in the list) and a hint.
    std::string text() const;

private:
    std::size_t m_place = 0;
    int m_difficulty = 1;
    bool m_inList = false;
};

}  // namespace korvane
