#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

/// The data that is installed with the program.
namespace DataEmbeds {

/// The static-data document. Throws, with a line for the player, when it is missing.
std::string data();

/// The catalogue that serves a locale code: "pt-PT" gives "pt_br", and a language without one gives "en_us".
std::string_view catalogueNameFor(std::string_view code);
/// The MO file of that catalogue, or else the English one. Throws when neither is installed.
std::string getLanguageData(std::string_view code);

}  // namespace DataEmbeds

}  // namespace ostrevan
