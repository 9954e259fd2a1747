#pragma once

#include "platform/io/Json.h"

#include <string>

namespace ostrevan {

/// The wrapper of the attribution service. Events go out whether or not `init` has run.
class AdjustManager {
public:
    static AdjustManager& instance();

    /// Reports the launch. An empty environment is "production", an empty log level "verbose".
    void init(const std::string& appToken, const std::string& environment = {}, const std::string& logLevel = {},
              bool eventBuffering = false) const;
    void trackEvent(const std::string& eventToken, const Json& params) const;
    void trackEvent(const std::string& eventToken) const;
};

}  // namespace ostrevan
