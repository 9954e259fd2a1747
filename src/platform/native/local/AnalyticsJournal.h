#pragma once

#include "platform/io/Json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrevan {

/// The file in which the analytics stand-ins leave their events, one JSON object a line:
/// `{"event":"ascend","params":{...},"service":"events","time":1700000000000}`. No key or token goes in.
namespace AnalyticsJournal {

/// When the file would pass this size, its older half is dropped.
inline constexpr std::size_t MAX_BYTES = std::size_t{512} * 1024;

/// `<data dir>/analytics.jsonl`
std::string path();
/// A failure to write is logged and goes no further.
void append(std::string_view service, std::string_view event, const Json& params);

}  // namespace AnalyticsJournal

}  // namespace ostrevan
