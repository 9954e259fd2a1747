#pragma once

#include <string>
#include <string_view>

namespace ostrevan::catalogue {

/// The test language's form of an English text: every letter that has an accented twin gets it, and the text grows
/// by a third, so that a text that was never translated, or a field too small for a longer language, shows at a
/// glance. Placeholders ("%s", "%05d", "%(name)s", "%1%"), markup tags and entities stay as they are.
std::string testLanguageText(std::string_view english);

}  // namespace ostrevan::catalogue
