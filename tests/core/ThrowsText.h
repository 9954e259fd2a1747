#pragma once

#include "core/GameError.h"

#include <gmock/gmock.h>

namespace ostrevan {

/// Matches a function that throws a `GameError` with exactly this message.
inline auto throwsText(const std::string& message) {
    return testing::ThrowsMessage<GameError>(testing::StrEq(message));
}

}  // namespace ostrevan
