/*
 * Checks that the pictures named by the static data and by the layouts are really among the
 * assets. Names are turned into file paths or into frame names, which are then looked up in the
 * sheet descriptions. Those are read once per atlas and test and kept in the fixture. No game is
 * started: the JSON and XML files are read directly.
 */
#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace ostrevan {
namespace {

// Each test gets its own copy of the data and an empty frame cache, since GoogleTest builds the
// fixture anew.
class BakedPictures : public testing::Test {
protected:
    const Json& rows(const char* table) const { return _data.at(table); }

    // Pads the number to four digits, as the frame names have it: "ancient" and 7 give
    // "ancient0007".
    static std::string numbered(const std::string& prefix, const Json& number) {
        return fmt::format("{}{:04}", prefix, number.get<int>());
    }

    static void expectFile(const std::string& path) { EXPECT_TRUE(fileExists(assetPath(path))) << path; }

    /// `atlas` is the path of a sheet and its description, without the extension.
    void expectFrame(const std::string& atlas, const std::string& frame) {
        EXPECT_TRUE(framesOf(atlas).contains(frame)) << atlas << " lacks " << frame;
    }

    int countFrames(const std::string& atlas, std::string_view prefix) {
        return static_cast<int>(
            std::ranges::count_if(framesOf(atlas), [&](auto& name) { return name.starts_with(prefix); }));
    }

    // Reads an atlas at its first use and answers from the cache afterwards. The entry is made
    // before the file is read, so a sheet that cannot be loaded stays an empty set, and lookups of
    // its frames fail. The reference stays valid while other atlases are added, because map nodes
    // do not move.
    const std::set<std::string>& framesOf(const std::string& atlas) {
        const auto [entry, isNew] = _frames.try_emplace(atlas);
        if (isNew) {
            expectFile(atlas + ".png");
            pugi::xml_document description;
            description.load_file(assetPath(atlas + ".xml").c_str());
            for (const pugi::xml_node frame : description.document_element().children("SubTexture"))
                entry->second.insert(frame.attribute("name").value());
        }
        return entry->second;
    }

private:
    Json _data = parseJson(readFile(assetPath("data/staticdata.json")).value());
    std::map<std::string, std::set<std::string>> _frames;
};

TEST_F(BakedPictures, EveryMonsterHasItsOwnThreeAnimationsAndEveryZoneItsScenery) {
    std::set<std::string> looks;
    for (const Json& monster : rows("monsters")) {
        const std::string look = monster.at("mobileAsset");
        looks.insert(look);
        // More than one frame is asked for, as a single one would not move.
        for (const char* animation : {"idle_2", "dmg_2", "ded_2"})
            EXPECT_GT(countFrames("monsters/" + look, animation), 1) << look << " " << animation;
        // Monsters 118 to 127 need one more picture, a frame in the titans atlas under the same
        // name as their look.
        if (monster.at("id") >= 118 && monster.at("id") <= 127) expectFrame("atlases/titans", look);
    }
    // Must agree with the data: 132 monsters, of which two share a look.
    EXPECT_EQ(looks.size(), 131u);

    for (const Json& zone : rows("zones")) {
        expectFile("images/background" + asText(zone.at("background")) + ".png");
        expectFrame("atlases/library", numbered("OstrevanTiles", zone.at("tile")));
    }
}

TEST_F(BakedPictures, EveryFilePortraitAndIconThatTheDataNamesIsThere) {
    for (const Json& asset : rows("assets"))
        expectFile(asText(asset.at("folder")) + "/" + asText(asset.at("fileName")) + "." +
                   asText(asset.at("fileExtension")));

    for (const Json& hero : rows("heroes")) {
        const std::string key = rows("assets").at(asText(hero.at("assetId"))).at("fileName");
        // A portrait is needed in two versions, plain and gold, and each both as a file of its own
        // and as a frame in the heroes atlas.
        for (const std::string& portrait : {key, key + "_gold"}) {
            expectFile("images/" + portrait + ".png");
            expectFrame("atlases/heroes", portrait);
        }
    }

    struct Icons {
        const char* table;
        const char* atlas;
        const char* prefix;
    };
    // The same iconId may be drawn in two atlases under different prefixes. An upgrade with icon
    // 12 needs "upgrade_icon0012" in general and "UpgradeIcons0012" in library.
    for (auto [table, atlas, prefix] : {Icons{"upgrades", "general", "upgrade_icon"},
                                        {"upgrades", "library", "UpgradeIcons"},
                                        {"ancients", "heroes", "ancient"},
                                        {"ancients", "library", "AllAncients"},
                                        {"outsiders", "heroes", "outsider"},
                                        {"achievements", "general", "achievement_group"}})
        for (const Json& row : rows(table))
            expectFrame(std::string("atlases/") + atlas, numbered(prefix, row.at("iconId")));

    for (const Json& image : rows("itemImages"))
        expectFrame("atlases/items", numbered(image.at("imagePrefix"), image.at("imageFrame")));
    expectFrame("atlases/items", "DefaultItem0001");
}

// A clip takes the frames that start with its name, so a longer name with the same start would
// slip into the animation. After the prefix just digits may follow: "coin0001" passes,
// "coinPile0001" does not.
TEST_F(BakedPictures, ClipsChosenByPrefixTakeInNoOtherFrame) {
    for (const std::string clip : {"coin", "hit", "eyeball"}) {
        EXPECT_GE(countFrames("atlases/general", clip), clip == "coin" ? 16 : 1) << clip;
        for (const std::string& frame : framesOf("atlases/general"))
            EXPECT_TRUE(!frame.starts_with(clip) || frame.find_first_not_of("0123456789", clip.size()) == frame.npos)
                << frame;
    }
}

TEST_F(BakedPictures, EveryPictureThatALayoutNamesIsThere) {
    // "items/Ring0001" is a frame of that atlas, "images/logo" a picture of its own and a name alone a general frame.
    const auto split = [](const std::string& path) {
        const std::size_t slash = path.find('/');
        return slash == path.npos ? std::pair<std::string, std::string>{"general", path}
                                  : std::pair{path.substr(0, slash), path.substr(slash + 1)};
    };
    int named = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assetPath("layouts"))) {
        if (file.path().extension() != ".xml") continue;
        pugi::xml_document layout;
        ASSERT_TRUE(layout.load_file(file.path().c_str())) << file.path();
        // Collects these attributes from elements at any depth. A frames value is a prefix for a
        // clip and needs at least one match, while the other two name one exact picture.
        for (const pugi::xpath_node found : layout.select_nodes("//@src | //@frames | //@ornament")) {
            const std::string value = found.attribute().value();
            if (value.find('{') != value.npos) continue;  // filled in by whoever includes the layout
            SCOPED_TRACE(file.path().filename().string());
            const auto [folder, name] = split(value);
            ++named;
            if (folder == "images")
                expectFile(value + ".png");
            else if (found.attribute().name() == std::string("frames"))
                EXPECT_GE(countFrames("atlases/" + folder, name), 1) << value;
            else
                expectFrame("atlases/" + folder, name);
        }
    }
    // Guards against a search that finds nothing, in which case the loop would pass without
    // checking anything.
    EXPECT_GT(named, 40);
}

}  // namespace
}  // namespace ostrevan
