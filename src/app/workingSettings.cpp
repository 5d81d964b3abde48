#include "app/workingSettings.hpp"

#include "app/diagnostics.hpp"

namespace korvane {

workingSettings loadWorkingSettings(opstruct& record, const std::string& path, const workingSettings& fallback) {
    if (!opstruct::loadOptions(record, path.c_str())) {
        reportError("Could not load options data from options.xml");
        return fallback;
    }
    reportInfo(std::to_string(record.m_volume));
    reportInfo(std::to_string(record.m_effects));
    reportInfo(std::to_string(record.m_difficulty));
    return {static_cast<unsigned>(record.m_volume), static_cast<unsigned>(record.m_effects),
            static_cast<unsigned>(record.m_difficulty)};
}

}  // namespace korvane
