#include "app/settings.hpp"

#include "base/diagnostics.hpp"
#include "files/atomicFile.hpp"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <fstream>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

namespace korvane {

namespace {

// The archive reader checks a closing tag by reading as many characters of the expected name
// as the tag in the file has, even past the end of the expected name. The names therefore live
// in buffers longer than any closing tag the reader is allowed to see (checked below), so a
// damaged file can only fail to load, never make the reader run off the end of a name.
constexpr std::size_t kLongestTag = 63;
struct paddedName {
    char text[kLongestTag + 1];
};
constexpr paddedName kVolumeName{"m_volume"};
constexpr paddedName kEffectsName{"m_effects"};
constexpr paddedName kDifficultyName{"m_difficulty"};

const std::string kClosedRoot = "</boost_serialization>";

bool closingTagsAreShort(const std::string& text) {
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2)) {
        const std::size_t end = text.find_first_of("> \t\r\n", at + 2);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - (at + 2);
        if (length > kLongestTag) return false;
    }
    return true;
}

// White space and tag-name characters as the closing-tag check has always taken them.
bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }
bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// True when `text` from `at` on starts with a well-formed closing tag: white space, "</", a
// name, white space, ">". One pass in constant stack, however much white space there is;
// what follows the tag is not looked at, as the archive reader does not look at it either.
bool closingTagAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t size = text.size();
    while (at < size && isSpace(byte(at))) ++at;
    if (size - at < 2 || text[at] != '<' || text[at + 1] != '/') return false;
    at += 2;
    if (at == size || !isNameStart(byte(at))) return false;
    while (at < size && isNameChar(byte(at))) ++at;
    while (at < size && isSpace(byte(at))) ++at;
    return at < size && text[at] == '>';
}

// Lets the archive reader read a string in place, without the copy an istringstream makes: a
// settings file can be as large as anyone cares to make it.
class textView : public std::streambuf {
public:
    explicit textView(const std::string& text) { show(text); }
    void show(const std::string& text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }
    std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// The whole stream in one string. When the stream can tell its size the string is allocated
// once and read into directly; otherwise it grows chunk by chunk.
std::string readAll(std::istream& stream) {
    std::string text;
    std::streambuf& buffer = *stream.rdbuf();
    const std::streamoff here = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
    const std::streamoff end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
    if (here >= 0 && end >= here && buffer.pubseekpos(here, std::ios::in) == here) {
        text.resize(static_cast<std::size_t>(end - here));
        stream.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(stream.gcount()));
    }
    std::vector<char> chunk(std::size_t{1} << 16);
    while (stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || stream.gcount() > 0)
        text.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    return text;
}

}  // namespace

template <class Archive>
void opstruct::serialize(Archive& archive, unsigned int /*version*/) {
    archive& boost::serialization::make_nvp(kVolumeName.text, m_volume);
    archive& boost::serialization::make_nvp(kEffectsName.text, m_effects);
    archive& boost::serialization::make_nvp(kDifficultyName.text, m_difficulty);
}

bool opstruct::readOptions(opstruct& record, std::istream& stream) {
    try {
        const std::string text = readAll(stream);
        if (!closingTagsAreShort(text)) return false;
        textView view(text);
        std::istream checked(&view);
        checked.imbue(std::locale::classic());
        boost::archive::xml_iarchive archive(checked, 0);
        archive >> boost::serialization::make_nvp("Options", record);
        // The archive reads the closing root tag when it is destroyed, where a failure cannot be
        // reported and ends the program. Check that tag here, then hand the archive one it can
        // always read.
        const bool closed = closingTagAt(text, view.consumed());
        checked.clear();
        view.show(kClosedRoot);
        return closed;
    } catch (const std::exception&) {
        return false;
    }
}

bool opstruct::loadOptions(opstruct& record, const char* path) {
    std::ifstream file(path);
    if (!file) return false;
    return readOptions(record, file);
}

namespace {

void reportSaveFailure(const std::string& reason) {
    reportError("Could not save options data to options.xml: " + reason);
}

}  // namespace

bool opstruct::saveOptions(const opstruct& record, const char* path) {
    // The archive is written in full before anything replaces the old file, so an
    // interrupted or failed save never leaves a truncated settings file behind.
    std::ostringstream text;
    try {
        text.imbue(std::locale::classic());
        {
            boost::archive::xml_oarchive archive(text, 0);
            archive << boost::serialization::make_nvp("Options", record);
        }
    } catch (const std::exception& failure) {
        reportSaveFailure(failure.what());
        return false;
    }
    if (const std::optional<std::string> failure = replaceFileAtomically(path, text.str())) {
        reportSaveFailure(*failure);
        return false;
    }
    return true;
}

}  // namespace korvane
