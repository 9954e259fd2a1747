/*
 * Checks the baked sounds in two ways. One test decodes the ogg files named by the asset table and
 * measures length, peak, loudness and edges, with stricter rules for looping music. The other
 * needs no game data loaded and follows ids from sound effect to asset to file.
 */
#include "core/data/Asset.h"
#include "core/data/StaticData.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/runtime/TestRuntime.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include <sndfile.hh>

namespace ostrevan {
namespace {

using BakedSounds = RuntimeTest;

/// The left channel as the game will decode it.
std::vector<float> decode(const std::string& path) {
    // Samples of the channels are interleaved, so in a stereo file left0, right0, left1, right1 a
    // step of 2 keeps left0 and left1.
    SndfileHandle file(path);
    std::vector<float> all(static_cast<std::size_t>(file.frames() * file.channels()));
    file.read(all.data(), std::ssize(all));
    std::vector<float> left;
    for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(file.channels()))
        left.push_back(all[i]);
    return left;
}

// Root mean square: samples of 0.5 and -0.5 give 0.5. The span must not be empty, since the sum is
// divided by its size.
double levelOf(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     static_cast<double>(samples.size()));
}

TEST_F(BakedSounds, EveryOneThatTheDataNamesIsThereCleanAndOfEvenLoudness) {
    constexpr std::size_t SECOND = 44100;
    StaticData::instance().fromJson(readFile(assetPath("data/staticdata.json")).value());
    int pieces = 0;
    for (const auto& [id, row] : StaticData::instance().rows<AssetRow>()) {
        if (row.fileExtension != "ogg") continue;
        SCOPED_TRACE(row.fileName);
        const std::vector<float> sound = decode(assetPath(Asset(id).getUrl()));
        // At least 50 ms, or 2205 samples. It is an ASSERT because the lines below read the first
        // and last sample.
        ASSERT_GT(sound.size(), SECOND / 20);
        const auto [lowest, highest] = std::ranges::minmax(sound);
        EXPECT_LT(std::max(-lowest, highest), 0.98);
        EXPECT_GT(std::max(-lowest, highest), 0.1);

        if (row.folder == "music") {
            ++pieces;
            EXPECT_GE(sound.size(), 45 * SECOND);
            EXPECT_NEAR(levelOf(sound), 0.13, 0.02);
            // A loop jumps from the last sample back to the first, so a large step between them
            // would be heard.
            EXPECT_NEAR(sound.back(), sound.front(), 0.03) << "the loop clicks";
            EXPECT_GT(levelOf(std::span(sound).last(SECOND / 10)), 0.005) << "the loop has a gap";
        } else {
            // Effects start and end near silence, as a sudden step there would be heard as a
            // click.
            EXPECT_NEAR(sound.front(), 0, 0.01);
            EXPECT_NEAR(sound.back(), 0, 0.01);
        }
    }
    EXPECT_GE(pieces, 6);
}

TEST(BakedSoundTable, EverySoundThatIsPlayedByIdLeadsToAFileOfItsKind) {
    const Json data = parseJson(readFile(assetPath("data/staticdata.json")).value());
    // A failed ASSERT leaves just this lambda, so the ids after it are still checked.
    const auto expectPlayable = [&](int id, const std::string& folder) {
        SCOPED_TRACE(id);
        const Json& effects = data.at("soundEffects");
        ASSERT_TRUE(effects.contains(std::to_string(id)));
        const std::string assetId = asText(effects.at(std::to_string(id)).at("assetId"));
        ASSERT_TRUE(data.at("assets").contains(assetId));
        const Json& asset = data.at("assets").at(assetId);
        EXPECT_EQ(asText(asset.at("folder")), folder);
        EXPECT_TRUE(fileExists(assetPath(folder + "/" + asText(asset.at("fileName")) + ".ogg")));
    };

    // The taps, coins, purchases, level-ups, chests and panels that name their sound in the code.
    for (const int id : {1, 36, 37, 38, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50})
        expectPlayable(id, "sounds");
    expectPlayable(158, "music");
    std::set<int> deaths;
    for (const Json& monster : data.at("monsters"))
        if (const int id = monster.at("dieSoundId"); id > 0 && deaths.insert(id).second) expectPlayable(id, "sounds");
    EXPECT_GE(deaths.size(), 6u) << "monsters die in more than a few ways";
    for (const Json& zone : data.at("zones"))
        expectPlayable(zone.at("musicId"), "music");
}

}  // namespace
}  // namespace ostrevan
