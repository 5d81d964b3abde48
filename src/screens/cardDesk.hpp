#pragma once
// Run cards on the info screen's Scores tab: Ctrl+C (a pad's Y) shares the chosen run, as a card
// file and on the clipboard, under the name it carries in the table, else the player's; Ctrl+V (a
// pad's X) adds a friend's card from the clipboard, which the game checks by replaying the run;
// Ctrl+N changes the player's name, which the game asks for the first time a run is shared,
// starting from the login name. The tab's hint line names the keys.

#include "language/phrase.hpp"
#include "records/runBoard.hpp"
#include "records/runSharing.hpp"

#include <SFML/Window/Event.hpp>

#include <functional>
#include <optional>
#include <string>

namespace korvane {

// What the desk asks of the game, which needs more of it than a screen holds (its version, a
// replay of the run): the shell provides them. Without them nothing is shared or added.
struct cardHandlers {
    // Shares the run recorded at `recording` as `name`'s (unless it names its player).
    std::function<sharedRun(const std::string& recording, const std::string& name)> share;
    // Checks the card in `text` and keeps its run when it holds: what became of it, in one line.
    std::function<phrase(const std::string& text)> add;
};

class cardDesk {
public:
    cardDesk() = default;
    // Reads the player's name (data/player) and the friends' runs (data/friends).
    explicit cardDesk(cardHandlers handlers);

    const runBoard& friends() const { return m_friends; }
    bool naming() const { return m_naming; }

    // What an event did on the tab.
    enum class answer {
        none,     // not the desk's: the tab reads it
        taken,    // the desk's: a name typed, a run shared, a card refused
        changed,  // a friend's run was kept: the tab lists it
    };
    // Reads an event on the Scores tab; `shareable` is the recording of the run chosen in the
    // table, when there is one, and `carried` the name that run carries in the table: a run that
    // carries one is shared under it, without asking the player's.
    answer event(const sf::Event& event, const std::string* shareable, const std::string& carried = {});

    // The lines the tab shows under its hint: the keys, the name being typed, or what the last
    // card came to.
    std::string lines(bool inTable, bool shareable) const;
    // "name", while the name is typed; "cards N" after N cards shared or offered.
    std::string reportedWords() const;

private:
    void share(const std::string& recording, const std::string& carried);
    void add();
    answer nameKeys(const sf::Event& event);

    cardHandlers m_handlers;
    std::optional<std::string> m_playerName;
    runBoard m_friends;
    bool m_naming = false;
    std::string m_draft;
    std::optional<std::string> m_waitingShare;  // the run to share once the name is given
    phrase m_said;                              // what the last card came to
    int m_cards = 0;
};

}  // namespace korvane
