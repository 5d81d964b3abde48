/*
 * Wraps text by measuring it. wrapText cuts the text at its newlines, wrapLine fills lines word by
 * word, and reach measures each candidate line on a scratch copy of the caller's text object.
 */
#include "gui/wrapText.hpp"

namespace gui {

namespace {

// How far the line's last letter reaches from the text's origin.
float reach(sf::Text& measure, const std::string& line) {
    measure.setString(sf::String::fromUtf8(line.begin(), line.end()));
    const sf::FloatRect bounds = measure.getLocalBounds();
    return bounds.left + bounds.width;
}

std::string wrapLine(const std::string& line, sf::Text& measure, float width) {
    if (reach(measure, line) <= width) return line;
    std::string wrapped, current;
    std::size_t from = 0;
    while (from <= line.size()) {
        std::size_t end = line.find(' ', from);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(from, end - from);
        const std::string longer = current.empty() ? word : current + " " + word;
        // If "one two" fits and "one two three" does not, "one two" is closed and "three" starts
        // the next line. An empty current never breaks, so an overlong first word stays whole.
        if (!current.empty() && reach(measure, longer) > width) {
            wrapped += current + "\n";
            current = word;
        } else {
            current = longer;
        }
        from = end + 1;
    }
    return wrapped + current;
}

}  // namespace

std::string wrapText(const std::string& text, const sf::Text& look, float width) {
    sf::Text measure(look);
    std::string result;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find('\n', from);
        result +=
            wrapLine(text.substr(from, end == std::string::npos ? std::string::npos : end - from), measure, width);
        // The last piece gets no newline of its own.
        if (end == std::string::npos) return result;
        result += "\n";
        from = end + 1;
    }
}

}  // namespace gui
