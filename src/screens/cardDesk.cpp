#include "screens/cardDesk.hpp"
#include "language/translation.hpp"

#include "base/diagnostics.hpp"
#include "records/friendRuns.hpp"
#include "records/playerName.hpp"

#include <SFML/Window/Clipboard.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <iostream>
#include <utility>

namespace korvane {

namespace {

// A pad's buttons for the desk (as most pads number them): Y shares, X adds.
constexpr unsigned kShareButton = 3;
constexpr unsigned kAddButton = 2;
constexpr unsigned kPadAccept = 0;
constexpr unsigned kPadBack = 1;
// The clipboard is read no further than the largest card a text may hold.
constexpr std::size_t kLargestPaste = 16 * 1024 * 1024;

bool withControl(const sf::Event& event, sf::Keyboard::Key key) {
    return event.type == sf::Event::KeyPressed && event.key.code == key && event.key.control && !event.key.alt;
}

bool padButton(const sf::Event& event, unsigned button) {
    return event.type == sf::Event::JoystickButtonPressed && event.joystickButton.button == button;
}

// The panel holds lines of about this many characters of the tab's font, wide ones among them.
constexpr std::size_t kLineWidth = 40;

// `text` in lines of at most kLineWidth characters, broken after a space, a '/' or a '-' (a path
// keeps its slashes at the ends of its lines); a longer word stays whole.
std::string wrapped(const std::string& text) {
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" /-", start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (lines.size() > lineStart && lines.size() - lineStart + (end - start) > kLineWidth + 1) {
            while (!lines.empty() && lines.back() == ' ') lines.pop_back();
            lines += '\n';
            lineStart = lines.size();
        }
        lines.append(text, start, end - start);
        start = end;
    }
    while (!lines.empty() && lines.back() == ' ') lines.pop_back();
    return lines;
}

}  // namespace

cardDesk::cardDesk(cardHandlers handlers) : m_handlers(std::move(handlers)) {
    m_playerName = rememberedPlayerName(kPlayerNamePath, std::cerr);
    const boardReading friends = loadBoard(gameFriendFiles());
    if (friends.problem)
        reportError("The table " + gameFriendFiles().table().string() + " is damaged (" + *friends.problem + ")");
    m_friends = friends.board;
}

cardDesk::answer cardDesk::event(const sf::Event& event, const std::string* shareable) {
    if (m_naming) return nameKeys(event);
    // A key pressed puts the keys back in place of what the last card came to.
    if (event.type == sf::Event::KeyPressed || event.type == sf::Event::JoystickButtonPressed) m_said.clear();
    if (withControl(event, sf::Keyboard::C) || padButton(event, kShareButton)) {
        if (!shareable) return answer::none;
        share(*shareable);
        return answer::taken;
    }
    if (withControl(event, sf::Keyboard::V) || padButton(event, kAddButton)) {
        add();
        return answer::changed;
    }
    if (withControl(event, sf::Keyboard::N)) {
        m_naming = true;
        m_draft = m_playerName.value_or(loginPlayerName());
        return answer::taken;
    }
    return answer::none;
}

cardDesk::answer cardDesk::nameKeys(const sf::Event& event) {
    const bool done =
        (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Return) || padButton(event, kPadAccept);
    const bool cancelled =
        (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape) || padButton(event, kPadBack);
    if (event.type == sf::Event::TextEntered) {
        const sf::Uint32 c = event.text.unicode;
        if (c < 128 && isNameCharacter(static_cast<char>(c)) && m_draft.size() < kLongestName &&
            !(m_draft.empty() && c == ' '))
            m_draft += static_cast<char>(c);
    } else if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::BackSpace) {
        if (!m_draft.empty()) m_draft.pop_back();
    } else if (cancelled) {
        m_naming = false;
        m_waitingShare.reset();
    } else if (done) {
        while (!m_draft.empty() && m_draft.back() == ' ') m_draft.pop_back();
        if (!isPlayerName(m_draft)) return answer::taken;
        m_naming = false;
        if (const auto failure = savePlayerName(m_draft, kPlayerNamePath))
            m_said = fillUtf8(trUtf8("Could not keep your name in {1}: {2}"), {kPlayerNamePath, *failure});
        m_playerName = m_draft;
        if (const std::optional<std::string> waiting = std::exchange(m_waitingShare, std::nullopt)) share(*waiting);
    }
    return answer::taken;
}

void cardDesk::share(const std::string& recording) {
    if (!m_playerName) {
        // The first share asks for the name, starting from the login's.
        m_naming = true;
        m_draft = loginPlayerName();
        m_waitingShare = recording;
        return;
    }
    if (!m_handlers.share) return;
    ++m_cards;
    const sharedRun shared = m_handlers.share(recording, *m_playerName);
    if (shared.problem) {
        m_said = fillUtf8(trUtf8("Could not share the run: {1}"), {*shared.problem});
        return;
    }
    sf::Clipboard::setString(shared.card);
    m_said = fillUtf8(trUtf8("Shared, on the clipboard and in {1}"), {shared.file.string()});
}

void cardDesk::add() {
    if (!m_handlers.add) return;
    ++m_cards;
    const std::basic_string<sf::Uint8> pasted = sf::Clipboard::getString().toUtf8();
    const std::string text(pasted.begin(),
                           pasted.begin() + static_cast<std::ptrdiff_t>(std::min(pasted.size(), kLargestPaste)));
    m_said = m_handlers.add(text);
    const boardReading friends = loadBoard(gameFriendFiles());
    if (!friends.problem) m_friends = friends.board;
}

std::string cardDesk::lines(bool inTable, bool shareable) const {
    if (m_naming)
        return "\n" + fillUtf8(trUtf8("Your name for the runs you share: {1}_"), {m_draft}) + "\n" +
               trUtf8("Return keeps it, Escape cancels (up to 12 letters,\ndigits, spaces, - and _)");
    // What the last card came to stands in place of the keys, until the next key.
    if (!m_said.empty()) return "\n" + wrapped(m_said);
    return "\n" + (inTable && shareable ? trUtf8("Ctrl+C or Y: share it, Ctrl+V or X: add a card")
                                        : trUtf8("Ctrl+V or X: add a friend's card, Ctrl+N: your name"));
}

std::string cardDesk::reportedWords() const {
    if (m_naming) return "name";
    return m_cards > 0 ? "cards " + std::to_string(m_cards) : "";
}

}  // namespace korvane
