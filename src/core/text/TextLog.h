#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ostrevan {

/// Every text that `_` has been asked for, so that a play-through yields a template for the translators.
class TextLog {
public:
    static TextLog& getInstance();

    void log(std::string_view text);
    /// Each text once, in the order of first use.
    const std::vector<std::string>& translationStrings() const { return _translationStrings; }
    /// The texts as a gettext template whose translations are the markers "A0", "A1" and so on.
    std::string catalogueTemplate() const;
    /// Writes that template to the debug log, as `_("show")` does.
    void printLog() const;

private:
    std::vector<std::string> _translationStrings;
    std::unordered_set<std::string> _known;
};

}  // namespace ostrevan
