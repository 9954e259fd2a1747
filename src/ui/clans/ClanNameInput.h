#pragma once

#include "platform/runtime/Handles.h"
#include "platform/scene/text/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace ostrevan {

class GpuVectorText;
class SkarvinUIManager;

/// The one-line field in which a player types a name on a clan screen. It lies at the bottom of the classic layer,
/// over the GPU screens and under the classic popups, and keeps its keys from the game's shortcuts. It goes when
/// this object goes.
class ClanNameInput {
public:
    static constexpr std::size_t MAX_CHARS = 30;

    /// A field for another text than a name.
    struct Look {
        double width = 400;
        double height = 40;
        std::size_t maxChars = MAX_CHARS;
        HAlign align = HAlign::Center;
    };

    /// `centre` is where the field's middle lies on the stage.
    ClanNameInput(SkarvinUIManager& uiManager, Point centre, Look look);
    ClanNameInput(SkarvinUIManager& uiManager, Point centre) : ClanNameInput(uiManager, centre, Look{}) {}
    ~ClanNameInput();
    ClanNameInput(const ClanNameInput&) = delete;
    ClanNameInput& operator=(const ClanNameInput&) = delete;

    const TextFieldPtr& field() const { return _field; }
    /// Trims the text at both ends, shows it so, and takes the keyboard away.
    std::string takeTrimmed();
    /// The trimmed name, or nothing after showing on `errorLine` why it cannot be sent (both texts come translated).
    std::optional<std::string> takeName(const std::shared_ptr<GpuVectorText>& errorLine, std::string_view blank,
                                        std::string_view tooLong);
    void setVisible(bool visible) { _field->setVisible(visible); }

private:
    TextFieldPtr _field;
    Connections _keys;
};

/// How many characters, not bytes, a text has.
std::size_t countCharacters(std::string_view text);

}  // namespace ostrevan
