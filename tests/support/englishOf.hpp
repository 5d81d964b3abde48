#pragma once
// What a phrase that may not be said says on the streams, for tests that read the English lines.

#include "language/phrase.hpp"

#include <optional>
#include <string>

namespace korvane::testing {

inline std::optional<std::string> englishOf(const std::optional<phrase>& said) {
    if (!said) return std::nullopt;
    return said->english();
}

}  // namespace korvane::testing
