#include "platform/native/local/AnalyticsJournal.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace ostrevan {

namespace {

/// Gives the file's size afterwards. Nothing is synced: a line lost to a power cut is not worth a stall a tap.
std::size_t appendLine(const std::string& path, const std::string& line) {
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (!file || ::write(file.get(), line.data(), line.size()) < 0)
        throw std::system_error(errno, std::generic_category());
    return static_cast<std::size_t>(::lseek(file.get(), 0, SEEK_CUR));
}

void dropOlderHalf(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    constexpr std::size_t KEPT = AnalyticsJournal::MAX_BYTES / 2;
    if (!text || text->size() <= KEPT) return;
    // Keep whole lines only: the kept part starts after the first line break in the newest half.
    const std::string_view newest = std::string_view(*text).substr(text->size() - KEPT);
    const std::size_t lineBreak = newest.find('\n');
    writeFileAtomically(
        path, std::string(lineBreak == std::string_view::npos ? std::string_view() : newest.substr(lineBreak + 1)));
}

}  // namespace

std::string AnalyticsJournal::path() {
    return Runtime::current().dataDir() + "/analytics.jsonl";
}

void AnalyticsJournal::append(std::string_view service, std::string_view event, const Json& params) {
    const Json entry{{"time", std::floor(Runtime::current().wallClock())},
                     {"service", service},
                     {"event", event},
                     {"params", params.is_null() ? Json::object() : params}};
    try {
        if (appendLine(path(), writeJson(entry) + '\n') > MAX_BYTES) dropOlderHalf(path());
    } catch (const std::system_error& error) {
        logDebug("AnalyticsJournal: cannot write: {}", error.what());
    }
}

}  // namespace ostrevan
