/*
 * Checks how the options record is saved and loaded, by putting XML text or a folder at the
 * settings path and comparing the values, messages or failure that come back. settingsFile wraps
 * field lines in the archive's frame, and valid is the good text that damaged and padded variants
 * are cut from or inserted into. The badFile and paddedCase tables feed the parameterised tests.
 * Loads of padded text go through onSmallStack, which runs them on a thread with little stack and
 * waits for it to end. Each test sets up its run folder first, because the settings path is
 * relative.
 */
#include "app/settings.hpp"

#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <regex>

#include <pthread.h>

namespace {

using korvane::opstruct;
using korvane::testing::lines;
using korvane::testing::scopedRunFolder;
using korvane::testing::scopedSmallDisk;

// The object name goes into both the opening and the closing tag, so the two agree. The field text
// is pasted in unchanged and must end with a newline, or the closing tag would share the last
// field's line.
std::string settingsFile(const std::string& fields, const std::string& object = "Options") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<!DOCTYPE boost_serialization>\n"
           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
           "<" +
           object + " class_id=\"0\" tracking_level=\"0\" version=\"0\">\n" + fields + "</" + object +
           ">\n"
           "</boost_serialization>\n";
}

// Values are strings, not numbers, so that cases can also put "loud" or nothing at all where a
// number belongs. paddedFile searches for the tab before m_effects, so the layout here matters to
// it.
std::string fields(const std::string& volume, const std::string& effects, const std::string& difficulty) {
    return "\t<m_volume>" + volume + "</m_volume>\n\t<m_effects>" + effects + "</m_effects>\n\t<m_difficulty>" +
           difficulty + "</m_difficulty>\n";
}

const std::string valid = settingsFile(fields("15", "25", "1"));

// The archive library closes the file with a blank line of its own; the game's content is the
// nine lines before it.
std::vector<std::string> contentLines(const std::string& text) {
    // Blank lines are dropped from the end only. One in the middle stays and still upsets the
    // count of nine.
    auto result = lines(text);
    while (!result.empty() && result.back().empty()) result.pop_back();
    return result;
}

TEST(settingsFile, isWrittenInTheNineLineFormat) {
    scopedRunFolder folder;
    ASSERT_TRUE(opstruct::saveOptions(opstruct{15, 25, 1}, "data/options.xml"));
    const auto written = contentLines(folder.read("data/options.xml"));
    // This has to be an ASSERT: the checks below index up to written[8], which a shorter file
    // would not have.
    ASSERT_EQ(written.size(), 9u);
    EXPECT_EQ(written[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>");
    EXPECT_EQ(written[1], "<!DOCTYPE boost_serialization>");
    // The archive format version belongs to the serialization library, not to the game.
    EXPECT_TRUE(std::regex_match(
        written[2], std::regex(R"(<boost_serialization signature="serialization::archive" version="[0-9]+">)")))
        << written[2];
    EXPECT_EQ(written[3], "<Options class_id=\"0\" tracking_level=\"0\" version=\"0\">");
    EXPECT_EQ(written[4], "\t<m_volume>15</m_volume>");
    EXPECT_EQ(written[5], "\t<m_effects>25</m_effects>");
    EXPECT_EQ(written[6], "\t<m_difficulty>1</m_difficulty>");
    EXPECT_EQ(written[7], "</Options>");
    EXPECT_EQ(written[8], "</boost_serialization>");
}

TEST(settingsFile, roundTripsAnyValuesUnclamped) {
    scopedRunFolder folder;
    // The records go past any sensible setting up to both ends of a 32-bit int. The lowest is
    // spelled -2147483647 - 1 because 2147483648 does not fit an int literal before the minus is
    // applied.
    for (const opstruct& saved :
         {opstruct{0, 100, 3}, opstruct{250, -5, 7}, opstruct{-2147483647 - 1, 2147483647, -1}}) {
        ASSERT_TRUE(opstruct::saveOptions(saved, "data/options.xml"));
        // The starting values make a field that loading leaves untouched stand out. Difficulty 3
        // equals the first record's, but the later records hold 7 and -1 and so still catch it.
        opstruct loaded{1, 2, 3};
        ASSERT_TRUE(opstruct::loadOptions(loaded, "data/options.xml"));
        EXPECT_EQ(loaded.m_volume, saved.m_volume);
        EXPECT_EQ(loaded.m_effects, saved.m_effects);
        EXPECT_EQ(loaded.m_difficulty, saved.m_difficulty);
    }
}

TEST(settingsFile, loadsWhateverTheObjectIsCalled) {
    scopedRunFolder folder;
    folder.write("data/options.xml", settingsFile(fields("40", "60", "2"), "Settings"));
    opstruct loaded;
    ASSERT_TRUE(opstruct::loadOptions(loaded, "data/options.xml"));
    EXPECT_EQ(loaded.m_volume, 40);
    EXPECT_EQ(loaded.m_effects, 60);
    EXPECT_EQ(loaded.m_difficulty, 2);
}

struct badFile {
    const char* name;
    // Empty stands for no file at all, not for a file of zero length.
    std::string content;
};

class unreadableSettings : public ::testing::TestWithParam<badFile> {};

TEST_P(unreadableSettings, failToLoadWithoutThrowing) {
    scopedRunFolder folder;
    if (!GetParam().content.empty()) folder.write("data/options.xml", GetParam().content);
    opstruct record;
    EXPECT_FALSE(opstruct::loadOptions(record, "data/options.xml")) << GetParam().name;
}

// The binary case passes its length, 9, because its first byte is a NUL and a plain C string would
// end there. The cases cut with rfind keep the whole record and lose just the root's closing tag,
// or that tag's final bracket, so a reader that stops once it has the three fields would wrongly
// accept them.
INSTANTIATE_TEST_SUITE_P(
    failures, unreadableSettings,
    ::testing::Values(
        badFile{"missing", ""}, badFile{"garbage", "this is not a settings file"},
        badFile{"binary", std::string("\x00\xff\x13\x37\x00\x89PNG", 9)},
        badFile{"truncated", valid.substr(0, valid.size() / 2)},
        badFile{"wrong signature", std::regex_replace(valid, std::regex("serialization::archive"), "something::else")},
        badFile{
            "fields out of order",
            settingsFile("\t<m_effects>25</m_effects>\n\t<m_volume>15</m_volume>\n\t<m_difficulty>1</m_difficulty>\n")},
        badFile{"field missing", settingsFile("\t<m_volume>15</m_volume>\n\t<m_effects>25</m_effects>\n")},
        badFile{"field under another name",
                settingsFile("\t<m_volume>15</m_volume>\n\t<m_sound>25</m_sound>\n\t<m_difficulty>1</m_difficulty>\n")},
        badFile{"closed under another name",
                settingsFile(
                    "\t<m_volume>15</m_effects>\n\t<m_effects>25</m_effects>\n\t<m_difficulty>1</m_difficulty>\n")},
        badFile{"not a number", settingsFile(fields("loud", "25", "1"))},
        badFile{"empty value", settingsFile(fields("", "25", "1"))},
        badFile{"ends after the record", valid.substr(0, valid.rfind("</boost_serialization>"))},
        badFile{"root left open", valid.substr(0, valid.rfind("</boost_serialization>")) + "</boost_serialization"},
        badFile{"long closing tag",
                settingsFile("\t<m_volume>15</m_volume" + std::string(500, 'x') +
                             ">\n\t<m_effects>25</m_effects>\n\t<m_difficulty>1</m_difficulty>\n")}),
    [](const ::testing::TestParamInfo<badFile>& info) {
        // Test names may hold only letters, digits and underscores, so "wrong signature" becomes
        // "wrong_signature". Two names that differ just in punctuation would end up as the same
        // test name, which the framework rejects.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Runs `work` on a thread with a small stack (256 KiB), so a reader whose stack grows with the
// length of its input crashes on a few kilobytes of padding instead of passing by luck.
void onSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    // A failed ASSERT leaves this function but not the test that called it. Callers therefore
    // start their result at the value their check rejects, so work that never ran counts as a
    // failure.
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    // Having no captures lets this lambda convert to the plain function pointer pthread_create
    // takes; the work itself travels through the void pointer.
    auto call = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, call, const_cast<std::function<void()>*>(&work)), 0);
    // The thread uses `work` and the caller's locals by reference, so it must have finished before
    // this function returns. The join also makes its results visible to the caller.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// A valid record with a run of white space (blank lines, spaces and tabs) put in one place.
enum class padding { beforeFirstTag, betweenFields, beforeClosingRoot, insideClosingRoot, insideClosingObject };

// Repeats the pattern, which must not be empty, to exactly `size` bytes and inserts it into the
// valid text. Growing a block of at least 4096 bytes first keeps the number of appends low for
// large sizes: the default 6-byte pattern gives a block of 4098 bytes, 16 of them make 65568, and
// the resize cuts that to 65536 for 64 KiB.
std::string paddedFile(padding where, std::size_t size, const std::string& pattern) {
    std::string block;
    while (block.size() < 4096) block += pattern;
    std::string blank;
    // The last append starts below `size` and adds one block at most, so this reservation covers
    // the overshoot and the string never reallocates while it grows.
    blank.reserve(size + block.size());
    while (blank.size() < size) blank += block;
    blank.resize(size);
    std::string text = valid;
    switch (where) {
        case padding::beforeFirstTag: return blank + text;
        case padding::betweenFields: return text.insert(text.find("\t<m_effects>"), blank);
        case padding::beforeClosingRoot: return text.insert(text.find("</boost_serialization>"), blank);
        // The search for the bracket starts at the closing tag, so the blank lands between the
        // tag's name and its ">". The same search from the start of the text would stop at the XML
        // declaration.
        case padding::insideClosingRoot: return text.insert(text.find(">", text.find("</boost_serialization")), blank);
        case padding::insideClosingObject: return text.insert(text.find(">", text.find("</Options")), blank);
    }
    // Each enumerator returns above. A new one without its own case would come here and load
    // unpadded text, passing without testing anything.
    return text;
}

struct paddedCase {
    const char* name;
    padding where;
    std::size_t size;
    // Used by the cases that name no pattern; it mixes line feeds, a space, a tab and a carriage
    // return.
    const char* pattern = "\n\n \t\r\n";
};
// The framework finds this by argument type, so it must stay in the same namespace as paddedCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const paddedCase& c, std::ostream* out) { *out << c.name; }

class paddedSettings : public ::testing::TestWithParam<paddedCase> {};

// The archive reader itself takes white space in all these places; so must the game, however
// much of it there is, and in stack that does not grow with it.
TEST_P(paddedSettings, loadInConstantStack) {
    scopedRunFolder folder;
    folder.write("data/options.xml", paddedFile(GetParam().where, GetParam().size, GetParam().pattern));
    // Zeros differ from the 15, 25 and 1 in the file, so the checks below pass only on values that
    // were really read.
    opstruct loaded{0, 0, 0};
    bool read = false;
    onSmallStack([&] { read = opstruct::loadOptions(loaded, "data/options.xml"); });
    EXPECT_TRUE(read);
    EXPECT_EQ(loaded.m_volume, 15);
    EXPECT_EQ(loaded.m_effects, 25);
    EXPECT_EQ(loaded.m_difficulty, 1);
}

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

// Against the 256 KiB stack, 64 KiB of padding overflows a reader that spends more than four bytes
// of stack per character, and 8 MiB one that spends even a single byte.
INSTANTIATE_TEST_SUITE_P(
    whiteSpace, paddedSettings,
    ::testing::Values(paddedCase{"beforeFirstTag64KiB", padding::beforeFirstTag, 64 * kKiB},
                      paddedCase{"beforeFirstTag8MiB", padding::beforeFirstTag, 8 * kMiB},
                      paddedCase{"betweenFields64KiB", padding::betweenFields, 64 * kKiB},
                      paddedCase{"betweenFields8MiB", padding::betweenFields, 8 * kMiB},
                      paddedCase{"beforeClosingRoot64KiB", padding::beforeClosingRoot, 64 * kKiB},
                      paddedCase{"beforeClosingRoot8MiB", padding::beforeClosingRoot, 8 * kMiB},
                      paddedCase{"insideClosingRoot64KiB", padding::insideClosingRoot, 64 * kKiB},
                      paddedCase{"insideClosingRoot8MiB", padding::insideClosingRoot, 8 * kMiB},
                      paddedCase{"insideClosingObject64KiB", padding::insideClosingObject, 64 * kKiB},
                      paddedCase{"insideClosingObject8MiB", padding::insideClosingObject, 8 * kMiB},
                      // 40,000 blank lines, as a player made it, and a file of 100 MB.
                      paddedCase{"fortyThousandBlankLines", padding::beforeClosingRoot, 40000, "\n"},
                      paddedCase{"beforeClosingRoot100MB", padding::beforeClosingRoot, 100 * 1000 * 1000}),
    [](const ::testing::TestParamInfo<paddedCase>& info) { return std::string(info.param.name); });

// Padding where the archive reader takes none fails to load, cleanly, at any length.
TEST(settingsFile, paddingTheReaderRefusesFailsCleanly) {
    scopedRunFolder folder;
    const std::string blank(8 * kMiB, '\n');
    const std::string closing = "</boost_serialization>";
    // The four texts put the blank before the volume's digits, right after the "</" of the root's
    // closing tag, in place of that tag, and after its name with no ">" to follow.
    for (const std::string& text :
         {std::string(valid).insert(valid.find("15<"), blank),
          std::string(valid).insert(valid.find(closing) + 2, blank), valid.substr(0, valid.find(closing)) + blank,
          valid.substr(0, valid.find(closing)) + "</boost_serialization" + blank}) {
        folder.write("data/options.xml", text);
        opstruct record;
        // Starts as true, the opposite of what is expected, so that a load that never ran cannot
        // pass.
        bool read = true;
        onSmallStack([&] { read = opstruct::loadOptions(record, "data/options.xml"); });
        EXPECT_FALSE(read);
    }
}

TEST(settingsFile, savingReplacesALongerFileEntirely) {
    scopedRunFolder folder;
    // The 5000 extra characters would remain behind the new record if saving wrote over the old
    // bytes without cutting the file, and would show in the line count or the load.
    folder.write("data/options.xml", valid + std::string(5000, 'x'));
    ASSERT_TRUE(opstruct::saveOptions(opstruct{5, 10, 0}, "data/options.xml"));
    EXPECT_EQ(contentLines(folder.read("data/options.xml")).size(), 9u);
    opstruct loaded;
    EXPECT_TRUE(opstruct::loadOptions(loaded, "data/options.xml"));
}

TEST(settingsFile, savingCreatesAMissingDataFolder) {
    scopedRunFolder folder;
    ASSERT_FALSE(std::filesystem::exists("data"));
    EXPECT_TRUE(opstruct::saveOptions(opstruct{5, 10, 0}, "data/options.xml"));
    EXPECT_TRUE(std::filesystem::is_regular_file("data/options.xml"));
}

TEST(settingsFile, aFailedSaveKeepsTheOldFileAndSaysWhy) {
    scopedRunFolder folder;
    // Declared after the folder, so it is destroyed first, while the folder it sits in still
    // exists.
    scopedSmallDisk disk("data");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to make read-only: " << disk.problem();
    // The old file has to be written before the disk turns read-only.
    folder.write("data/options.xml", valid);
    // No file beside the settings can be made to write the new archive into.
    disk.makeReadOnly();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(opstruct::saveOptions(opstruct{90, 90, 3}, "data/options.xml"));
    const auto errors = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(errors.size(), 1u);
    // The part after the colon is the system's own text for the error, so the message must carry
    // the real cause and not just the fact of failure.
    EXPECT_EQ(errors[0], "Could not save options data to options.xml: Read-only file system");
    EXPECT_EQ(folder.read("data/options.xml"), valid);
}

TEST(settingsFile, aSettingsPathThatIsAFolderFailsCleanly) {
    scopedRunFolder folder;
    // The inner folder keeps the one at the settings path from being empty, so a plain remove or a
    // rename over it cannot succeed.
    std::filesystem::create_directories("data/options.xml/inside");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(opstruct::saveOptions(opstruct{90, 90, 3}, "data/options.xml"));
    EXPECT_EQ(lines(::testing::internal::GetCapturedStderr()).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory("data/options.xml/inside"));
    // The temporary file the archive went into is gone with the failure.
    for (const auto& file : std::filesystem::directory_iterator("data"))
        EXPECT_EQ(file.path(), "data/options.xml") << file.path();
}

}  // namespace
