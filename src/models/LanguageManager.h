#pragma once

#include "platform/runtime/Signal.h"

#include <functional>
#include <string>

namespace ostrevan {

class UserData;

/// Switches the interface language.
class LanguageManager {
public:
    LanguageManager() = delete;

    /// Gives the bytes of the MO catalogue for a locale code.
    using CatalogueSource = std::function<std::string(const std::string& code)>;
    static void setCatalogueSource(CatalogueSource source);
    /// Raised with the code after a catalogue was installed, so that the text helpers can switch fonts.
    static Signal<const std::string&>& languageChanged();

    /// Applies the record's language; for a record without one, optionally the device's.
    static void init(UserData& user, bool useDeviceLanguage = false);
    /// A code that cannot be applied is logged and changes nothing.
    static void setLanguage(const std::string& code, UserData& user);
    static bool isInEnglish();
    /// The code of the catalogue in use; "en" for the English one that the game starts with.
    static std::string currentLanguage();
};

}  // namespace ostrevan
