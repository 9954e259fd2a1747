#pragma once

#include "core/model/Model.h"

namespace ostrevan {

/// A message from the game's operators to one player.
class PrivateAdminMessage : public Model {
public:
    std::optional<std::string> text;  ///< UTF-8 in Base64
    double timestamp = UNSET;

    const ModelSchema& schema() const override;

    std::string decodeText() const;
};

}  // namespace ostrevan
