#include "app/settings.hpp"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <system_error>

namespace korvane {

template <class Archive>
void opstruct::serialize(Archive& archive, unsigned int /*version*/) {
    archive& boost::serialization::make_nvp("m_volume", m_volume);
    archive& boost::serialization::make_nvp("m_effects", m_effects);
    archive& boost::serialization::make_nvp("m_difficulty", m_difficulty);
}

bool opstruct::loadOptions(opstruct& record, const char* path) {
    try {
        std::ifstream file(path);
        if (!file) return false;
        file.imbue(std::locale::classic());
        boost::archive::xml_iarchive archive(file, 0);
        archive >> boost::serialization::make_nvp("Options", record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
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
