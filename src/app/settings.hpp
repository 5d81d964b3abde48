#pragma once
// The player's three settings and the file that keeps them between runs.

#include <iosfwd>
#include <string>

namespace boost {
namespace serialization {
class access;
}
}  // namespace boost

namespace korvane {

// Music volume, effects volume (0..100 as the options screen writes them) and difficulty
// (0 "Infantile" .. 3 "Very Hard"). Values are kept exactly as loaded: a hand-edited file may
// hold anything, and every user decides for itself how to treat it.
struct opstruct {
    int m_volume = 0;
    int m_effects = 0;
    int m_difficulty = 0;

    // Reads the record from an XML archive; false (and no exception) on any failure. Fields
    // read before the failure keep the values read, the others keep what they held.
    static bool loadOptions(opstruct& record, const char* path);
    // Writes the record as an XML archive. The file is replaced atomically and durably (see
    // replaceFileAtomically): the archive goes into a temporary file beside it, which is synced
    // and renamed over the old one, and the folder is created if it is missing. On failure the
    // old file is left as it was, one line "Could not save options data to options.xml:
    // <reason>" goes to the standard error stream, and the result is false.
    static bool saveOptions(const opstruct& record, const char* path);

    // Reads the record from any stream holding the archive; loadOptions opens the file for it.
    static bool readOptions(opstruct& record, std::istream& stream);

    template <class Archive>
    void serialize(Archive& archive, unsigned int version);
};

// The path every screen reads and the options screen writes.
inline const std::string kOptionsPath = "data/options.xml";

}  // namespace korvane
