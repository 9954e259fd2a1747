/*
 * Tests the score reader by the notes it works out, and sound baking by the bytes it writes.
 */
#include "bake/Bake.h"
#include "sound/Score.h"
#include "support/runtime/TempDir.h"

#include <gmock/gmock.h>

namespace ostrevan::baker {
namespace {

// The XML document dies on return, so the Score must not hold on to its nodes.
Score scoreOf(const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    return Score(document.document_element());
}

TEST(BakerScore, APatternRepeatsAndFollowsTheChords) {
    const Score score = scoreOf(R"(<score tempo="120" beats="3"><chords>C Am F</chords>
                                   <track from="2">12 - A4 |</track></score>)");
    // A beat lasts 0.5 s and a bar 1.5 s, so three chords loop in 4.5 s. The track begins in bar
    // 2, at 1.5 s: notes 1 and 2 of Am sound together for two beats because of the dash, A4
    // follows, and the same bar repeats over F.
    EXPECT_EQ(score.loopSeconds, 4.5);
    std::vector<std::tuple<double, double, long>> played;
    for (const Note& note : score.tracks.at(0).notes)
        played.emplace_back(note.start, note.length, std::lround(note.hertz));
    EXPECT_EQ(played, (decltype(played){
                          {1.5, 1, 220}, {1.5, 1, 262}, {2.5, 0.5, 440}, {3, 1, 349}, {3, 1, 440}, {4, 0.5, 440}}));

    for (const std::string faulty : {"C4 D4 E4 |", "H4", "C", "1", ""})
        EXPECT_THROW(scoreOf("<score><track>" + faulty + "</track></score>"), std::runtime_error) << faulty;
}

TEST(BakerSound, TwoBakesGiveTheSameBytes) {
    const TempDir folder;
    folder.write("content/sound/instruments.xml",
                 R"(<instruments><instrument name="hiss" wave="noise"/></instruments>)");
    folder.write("content/sound/sounds/hiss.xml", R"(<score><track instrument="hiss" steps="8">x</track></score>)");
    // Each run has a cache of its own, so the second cannot take over the first one's result.
    for (const std::string run : {"first", "second"})
        bake({folder / "content", folder / run, folder / (run + "-cache")});

    const std::string ogg = readFile(folder / "first/sounds/hiss.ogg");
    EXPECT_THAT(ogg, testing::StartsWith("OggS"));
    EXPECT_TRUE(ogg == readFile(folder / "second/sounds/hiss.ogg"));
}

}  // namespace
}  // namespace ostrevan::baker
