/*
 * Checks the one-line reports for a game that cannot get its display or its window.
 * captureLibraryMessages redirects SFML's error stream, takeLibraryMessage picks one line out of
 * what was collected and empties the store, and windowProblem builds such a line into the report.
 * The DISPLAY variable and the stream's buffer belong to the whole process, so a guard object and
 * a fixture restore them after each test.
 */
#include "app/startup.hpp"

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace korvane;

// Sets an environment variable for one test and puts the old value back.
class environmentVariable {
public:
    environmentVariable(const char* name, const char* value) : m_name(name) {
        // Copied at once, because setenv may invalidate the pointer getenv returned. An empty
        // m_old means the variable was not set, which differs from set to an empty text.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~environmentVariable() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The library's error stream as the test found it.
class libraryStream : public ::testing::Test {
protected:
    void SetUp() override { m_saved = sf::err().rdbuf(); }
    // Runs even if the test body stops at a fatal failure, so later tests get the stream's own
    // buffer back.
    void TearDown() override { sf::err().rdbuf(m_saved); }

private:
    std::streambuf* m_saved = nullptr;
};

TEST(displayCheck, namesTheDisplayThatCannotBeOpenedAndHowToGetOne) {
    const environmentVariable display("DISPLAY", ":4711");
    const std::optional<std::string> problem = displayProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem,
              "korvane: cannot open display \":4711\" (DISPLAY); start one, or run under a virtual "
              "one: xvfb-run -a korvane");
}

TEST(displayCheck, saysWhenNoDisplayIsSet) {
    const environmentVariable display("DISPLAY", nullptr);
    const std::optional<std::string> problem = displayProblem();
    ASSERT_TRUE(problem);
    // rfind from position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(problem->rfind("korvane: no display to open (DISPLAY is not set); ", 0), 0u) << *problem;
    EXPECT_EQ(problem->find('\n'), std::string::npos);
}

TEST_F(libraryStream, keepsTheLineThatSaysWhatFailed) {
    captureLibraryMessages();
    // The expected line is the middle one, so picking simply the first or the last would fail.
    sf::err() << "Setting vertical sync not supported" << std::endl
              << "Failed to create an OpenGL context for this window" << std::endl
              << "Failed to activate the window's context" << std::endl;
    EXPECT_EQ(takeLibraryMessage(), "Failed to create an OpenGL context for this window");
    // Taken once: the next window starts from nothing.
    EXPECT_EQ(takeLibraryMessage(), "");
    sf::err() << "Something the library noticed\r\nand more";
    EXPECT_EQ(takeLibraryMessage(), "Something the library noticed");
}

TEST_F(libraryStream, keepsABoundedAmount) {
    captureLibraryMessages();
    const std::string chunk(1000, 'x');
    // Ten million characters without a line break; the line written after them must not show up in
    // the message.
    for (int i = 0; i < 10000; ++i) sf::err() << chunk;
    sf::err() << "\nFailed late" << std::endl;
    const std::string message = takeLibraryMessage();
    EXPECT_LE(message.size(), 4096u);
    EXPECT_EQ(message.find_first_not_of('x'), std::string::npos);
}

TEST(windowCheck, reportsInOneLineWithWhatTheLibrarySaid) {
    EXPECT_EQ(windowProblem("Failed to create an OpenGL context for this window"),
              "korvane: could not create the game window: Failed to create an OpenGL context for this window");
    EXPECT_EQ(windowProblem(""), "korvane: could not create the game window");
}

}  // namespace
