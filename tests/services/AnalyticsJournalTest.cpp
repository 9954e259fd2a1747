/*
 * Overfills the analytics journal, then reads the file back to check that it stays within its
 * limit and still holds an unbroken run of the newest entries.
 */
#include "platform/native/local/AnalyticsJournal.h"
#include "platform/io/Files.h"
#include "support/runtime/TestRuntime.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace ostrevan {

class AnalyticsFile : public RuntimeTest {};

TEST_F(AnalyticsFile, DropsItsOlderHalfAndKeepsWholeLines) {
    const std::string padding(200, 'x');
    int written = 0;
    // With 200 bytes of padding each, 4000 entries come to more than 800,000 bytes.
    for (; written < 4000; ++written)
        AnalyticsJournal::append("events", "step", {{"n", written}, {"padding", padding}});

    const std::string text = readFile(AnalyticsJournal::path()).value_or("");
    EXPECT_LE(text.size(), AnalyticsJournal::MAX_BYTES);
    EXPECT_GE(text.size(), AnalyticsJournal::MAX_BYTES / 4);
    std::istringstream lines(text);
    std::vector<int> kept;
    for (std::string line; std::getline(lines, line);) {
        // A line cut in the middle would lack its fields, and at() throws for a missing key.
        const Json entry = parseJson(line);
        EXPECT_EQ(entry.at("service"), "events");
        kept.push_back(entry.at("params").at("n").get<int>());
    }
    // Stops here when nothing was kept, since back() and front() need an element.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), written - 1) << "the newest stays";
    EXPECT_GT(kept.front(), 0) << "the oldest went";
    for (std::size_t i = 1; i < kept.size(); ++i)
        ASSERT_EQ(kept[i], kept[i - 1] + 1) << "in order, none lost in between";
}

}  // namespace ostrevan
