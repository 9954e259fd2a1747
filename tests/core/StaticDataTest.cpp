/*
 * Checks typed, read-only style access to tables held as one JSON document. A model object stores
 * a key, and its columns and relations are looked up in the shared StaticData instance, so
 * replacing the document changes what existing objects return. The fixture loads four linked
 * tables whose values mix numbers and text, because both must convert alike.
 */
#include "core/data/StaticData.h"

#include "core/ThrowsText.h"
#include "core/data/Song.h"
#include "support/runtime/TestRuntime.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using testing::Key;

struct AlbumRow {
    BigNumber price;
    int resolvedId = 0;

    // Receives the row's key when the row is built; GiveTypedColumns checks that it arrived.
    void resolve(int id) { resolvedId = id; }
    static const TableSchema& table() {
        static const TableSchema table("albums",
                                       {
                                           column<&AlbumRow::price>("price"),
                                           oneToMany<SongRow>("songs", "albumId"),
                                           manyToMany<AssetRow>("covers", "albumId", "albumCovers", "assetId"),
                                       });
        return table;
    }
};
using Album = TableModel<AlbumRow>;

struct Tables : RuntimeTest {
    Tables() {
        data.fromJson(R"({
            "assets": {"1": {"folder": "sprites", "fileName": "hero", "fileExtension": "png", "version": 3, "pivotY": null},
                       "2": {}, "10": {"version": "4"}},
            "songs": {"1": {"name": "Dawn", "assetId": 1, "isLooped": 1, "albumId": 5},
                      "2": {"name": "Dusk", "assetId": 0, "isLooped": "0", "albumId": "5"}},
            "albums": {"5": {"price": "2e400"}, "6": {"_songsIndex": ["2"]}},
            "albumCovers": {"1": {"albumId": 5, "assetId": 10}, "2": {"albumId": 6, "assetId": 2}}})");
    }

    StaticData& data = StaticData::instance();
};

TEST_F(Tables, DropRowsThatAreNotLive) {
    const std::string text = R"({"assets": {"1": {"_live": false}, "2": {"_live": 0}, "3": {"_live": "0"},
        "4": {"_live": ""}, "5": {"_live": true}, "6": {"_live": 1}, "7": {"_live": null}, "8": {}}})";
    data.fromJson(text);
    EXPECT_THAT(data.getAll<Asset>(), ElementsAre(Key(5), Key(6), Key(7), Key(8)));
    // With false as the second argument, rows marked as not live are kept, so all eight count.
    data.fromJson(text, false);
    EXPECT_EQ(Asset().rowsInTable(), 8);
}

TEST_F(Tables, GiveTypedColumns) {
    const Asset hero(1);
    EXPECT_EQ(hero.getUrl(), "sprites/hero.png");
    EXPECT_EQ(hero.getUrl(true), "sprites/hero_v3.png");
    // An absent column and a null one differ: pivotX is not in the row and reads as NaN, while
    // pivotY is null and reads as 0.
    EXPECT_TRUE(std::isnan(hero.pivotX()));
    EXPECT_EQ(hero.pivotY(), 0);
    EXPECT_EQ(hero.toJson(), R"({"id":1})");
    EXPECT_EQ(Asset(10).version(), 4);
    EXPECT_TRUE(Song(1).isLooped());
    EXPECT_FALSE(Song(2).isLooped());
    EXPECT_EQ(Album(5).row().price.toString(), "2e400");
    EXPECT_EQ(Album(5).row().resolvedId, 5);
}

TEST_F(Tables, ARowFollowsItsKeyAndTheDocument) {
    Song song(1);
    EXPECT_EQ(song.name(), "Dawn");
    // Changing the key is enough to move the object to another row.
    song.fromJson(R"({"id":2})");
    EXPECT_EQ(song.name(), "Dusk");

    EXPECT_THROW(data.fromJson("{"), JsonError);
    // A text that fails to parse must leave the previous document in use.
    EXPECT_EQ(song.name(), "Dusk");
    data.fromJson(R"({"songs": {"2": {"name": "Noon"}}})");
    EXPECT_EQ(song.name(), "Noon");

    restartRuntime();
    EXPECT_THROW(song.name(), StaticDataException);
}

TEST_F(Tables, SayWhatIsMissing) {
    EXPECT_THAT([&] { data.getTable("x"); }, throwsText("Table 'x' does not exist."));
    EXPECT_THAT([] { Song(9).name(); }, throwsText("Key '9' does not exist in table 'songs'."));
    EXPECT_THAT([] { Song(1).getStatic("x"); },
                throwsText("Unregistered static property 'x' in '[object Song]' model"));
    data.fromJson("{}");
    // Asking for all rows of an absent table gives an empty result, whereas getTable() throws.
    EXPECT_TRUE(data.getAll<Song>().empty());
    EXPECT_TRUE(data.getAllAsObjects(SongRow::table()).empty());
}

TEST_F(Tables, LinkRows) {
    EXPECT_EQ(Song(1).asset()->fileName(), "hero");
    // An assetId of 0 means no asset, so there is no lookup that could throw.
    EXPECT_EQ(Song(2).asset(), nullptr);
    EXPECT_THAT(*Album(5).relatedAll<Song>("songs"), ElementsAre(Key(1), Key(2)));
    // Song 2 has albumId 5, but album 6 names it in _songsIndex, and that list decides. Album 5
    // has no list and finds its songs by albumId, whether saved as 5 or "5".
    EXPECT_THAT(*Album(6).relatedAll<Song>("songs"), ElementsAre(Key(2)));
    EXPECT_THAT(*Album(5).relatedAll<Asset>("covers"), ElementsAre(Key(10)));
    EXPECT_EQ(Album().getModelDefinition()["staticM2MCollections"]["covers"],
              Json({"assets", "albumId", "albumCovers", "assetId"}));

    Json exported;
    // The export also brings along the asset that the song points to. Values keep their stored
    // form, so isLooped stays 1 instead of becoming true.
    Song(1).toStaticObject(exported);
    EXPECT_EQ(writeJson(exported["songs"]), R"({"1":{"assetId":1,"id":1,"isLooped":1,"name":"Dawn"}})");
    EXPECT_EQ(exported["assets"]["1"]["folder"], "sprites");
}

TEST_F(Tables, ShareCollectionsUntilAValueIsSet) {
    const auto songs = [] { return Album(5).relatedAll<Song>("songs"); };
    EXPECT_EQ(songs(), songs());
    Song song(2);
    // Setting the relation by name stores the key in assetId. It also discards the shared
    // collections, so the next call builds a new one.
    song.setStatic("asset", 10);
    EXPECT_EQ(song.assetId(), 10);
    EXPECT_NE(songs(), songs());
}

TEST_F(Tables, RememberAFilterPerTable) {
    const StaticData::RowPredicate hasName = [](const Json& row) { return row.contains("name"); };
    EXPECT_EQ(data.filterTable("songs", hasName).size(), 2u);
    // The same predicate is used on two tables, so a result remembered by predicate alone would
    // wrongly return the two songs here.
    EXPECT_EQ(data.filterTable("assets", hasName).size(), 0u);
}

TEST_F(Tables, MakeNewRowsAfterTheLargestKey) {
    // Keys count as numbers: 10 is the largest, though as text "2" would come last.
    EXPECT_EQ(data.createNewModel<Asset>()->id, 11);
    EXPECT_EQ(Asset(11).name(), "");
    EXPECT_THAT([&] { data.createNewModel<Asset>(2); },
                throwsText("Tried to create a new model using key '2' but it already exists"));
}

}  // namespace

}  // namespace ostrevan
