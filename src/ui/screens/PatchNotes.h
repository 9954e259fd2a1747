#pragma once

#include <string>

namespace ostrevan {

/// The two bodies that the news screen shows: what changed in each version, and what transcending brings.
namespace PatchNotes {

/// In English in every language.
std::string getPatchNotes();
/// Translated paragraph by paragraph; the last line stays in English.
std::string getTranscendenceNotes();
/// `text`, a line break, `line` and another: so consecutive lines stand one empty line apart.
std::string addLine(const std::string& text, const std::string& line);

}  // namespace PatchNotes

}  // namespace ostrevan
