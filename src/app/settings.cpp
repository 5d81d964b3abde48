#include "app/settings.hpp"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <regex>
#include <sstream>
#include <system_error>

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

const std::regex kClosingRootTag(R"(\s*</[A-Za-z_:][-A-Za-z0-9_:.]*\s*>)");

bool closingTagsAreShort(const std::string& text) {
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2)) {
        const std::size_t end = text.find_first_of("> \t\r\n", at + 2);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - (at + 2);
        if (length > kLongestTag) return false;
    }
    return true;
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
        std::ostringstream whole;
        whole << stream.rdbuf();
        const std::string text = whole.str();
        if (!closingTagsAreShort(text)) return false;
        std::istringstream checked(text);
        checked.imbue(std::locale::classic());
        boost::archive::xml_iarchive archive(checked, 0);
        archive >> boost::serialization::make_nvp("Options", record);
        // The archive reads the closing root tag when it is destroyed, where a failure cannot be
        // reported and ends the program. Check that tag here, then hand the archive one it can
        // always read.
        const std::string rest = text.substr(std::min<std::size_t>(text.size(), static_cast<std::size_t>(
                                                 std::max<std::streamoff>(0, checked.tellg()))));
        const bool closed = std::regex_search(rest, kClosingRootTag, std::regex_constants::match_continuous);
        checked.clear();
        checked.str("</boost_serialization>");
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
    std::cerr << "Could not save options data to options.xml: " << reason << std::endl;
}

}  // namespace

bool opstruct::saveOptions(const opstruct& record, const char* path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
        if (error) {
            reportSaveFailure(error.message());
            return false;
        }
    }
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

    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::out | std::ios::trunc);
        if (!file) {
            reportSaveFailure(std::strerror(errno));
            return false;
        }
        file << text.str();
        file.flush();
        if (!file) {
            reportSaveFailure("write failed");
            file.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        reportSaveFailure(error.message());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace korvane
