/*
 * Exercises models whose schema ties field names to C++ members, and which load, save, copy, print
 * and address themselves through those names. Gem, Pouch and Purse form a small tree with one
 * field of each kind the tests need, and the Models fixture fills a Purse from FULL_PURSE. Many
 * tests change that purse and then compare its JSON with the same text, so the constant must match
 * what toJson() writes character for character.
 */
#include "core/model/Model.h"

#include "core/ThrowsText.h"
#include "core/model/ModelEventDispatcher.h"
#include "core/random/Random.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Gem : Model {
    int carats = 1;
    std::string privateKey;

    const ModelSchema& schema() const override {
        // Shows that a path can call a function with arguments: the changed carats prove that it
        // ran, and the returned JSON shows how the arguments were read. The cast holds because
        // polish is registered in Gem's schema alone.
        const auto polish = [](Model& gem, const Json& arguments) {
            ++static_cast<Gem&>(gem).carats;
            return PathValue{.value = std::make_shared<Json>(arguments)};
        };
        static const ModelSchema schema("Gem", Model::schema(),
                                        {field<&Gem::carats>("carats"), field<&Gem::privateKey>("privateKey")},
                                        {{"polish", polish}});
        return schema;
    }
};

// The base class adds the _currentUids field, which keeps the UID counter of each collection in
// the save.
struct Pouch : DynamicCollectionContainer {
    Collection<Gem> gems;

    const ModelSchema& schema() const override {
        static const ModelSchema schema("Pouch", DynamicCollectionContainer::schema(), {field<&Pouch::gems>("gems")});
        return schema;
    }
};

struct Purse : Model {
    // An unset number is saved as 0, as the JSON of a default Purse shows.
    double kills = UNSET;
    bool isOpen = true;
    std::optional<std::string> owner;
    BigNumber gold;
    std::map<int, bool> seen;
    std::string passwordHash;
    std::shared_ptr<Pouch> pouch;

    const ModelSchema& schema() const override {
        static const ModelSchema schema("Purse", Model::schema(),
                                        {
                                            field<&Purse::kills>("kills"),
                                            field<&Purse::isOpen>("isOpen"),
                                            field<&Purse::owner>("owner"),
                                            field<&Purse::gold>("gold"),
                                            field<&Purse::seen>("seen"),
                                            field<&Purse::passwordHash>("passwordHash"),
                                            field<&Purse::pouch>("pouch"),
                                        });
        return schema;
    }
};

// Keys stand in text order, so "10" comes before "7". The counter 11 is the next free UID after
// gem 10. The value "hush" marks the secrets that console output must not contain.
constexpr std::string_view FULL_PURSE =
    R"({"gold":"1.5e400","isOpen":false,"kills":12,"owner":"Ann","passwordHash":"hush",)"
    R"("pouch":{"_currentUids":{"gems":11},"gems":{"10":{"carats":3,"privateKey":"hush"},)"
    R"("7":{"carats":2,"privateKey":""}}},"seen":{"5":true}})";

struct Models : testing::Test {
    Models() { purse.fromJson(FULL_PURSE); }

    Purse purse;
};

TEST_F(Models, SaveWhatTheyLoaded) {
    EXPECT_EQ(purse.toJson(), FULL_PURSE);
    // In memory the members are ordered by number, unlike in the saved text.
    EXPECT_EQ(purse.pouch->gems.begin()->first, 7);
    EXPECT_EQ(Purse().toJson(),
              R"({"gold":"0","isOpen":true,"kills":0,"owner":null,"passwordHash":"","pouch":null,"seen":{}})");
}

TEST_F(Models, ConvertWhateverASaveHoldsToTheFieldsType) {
    // Each row gives a field, the saved value and the value written back. Amounts too large for a
    // double end at the largest finite one, and map keys that are no int, such as x or
    // 99999999999, are left out.
    for (const auto& [name, saved, loaded] : std::initializer_list<std::array<const char*, 3>>{
             {"kills", "null", "0"},
             {"kills", R"("2.5")", "2.5"},
             {"kills", "[]", "0"},  // no number is ever written as null, which would lose a real amount
             {"kills", R"("1e400")", "1.7976931348623157e+308"},
             {"kills", R"("-Infinity")", "-1.7976931348623157e+308"},
             {"isOpen", "1", "true"},
             {"isOpen", "null", "false"},
             {"owner", "12", R"("12")"},
             {"owner", "null", "null"},
             {"gold", "1500", R"("1500")"},
             {"gold", "null", R"("0")"},
             {"gold", "{}", R"("0")"},
             {"seen", R"({"x":true,"99999999999":true,"2":1})", R"({"2":true})"},
             {"seen", "7", "{}"}}) {
        // The unknown name goes along in each round to show that it is ignored. Fields the record
        // doesn't mention keep their values, which the passwordHash check below relies on.
        purse.fromJsonObject({{name, parseJson(saved)}, {"unknown", 1}});
        EXPECT_EQ(writeJson(purse.toJsonObject()[name]), loaded) << name << " = " << saved;
    }
    EXPECT_EQ(purse.passwordHash, "hush");

    Gem gem;
    gem.fromJson(R"({"carats":1e300})");
    // A number that doesn't fit an int becomes 0, not the member's default of 1.
    EXPECT_EQ(gem.carats, 0);
}

TEST_F(Models, ReplaceAChildUnlessItsValueIsFalsy) {
    const auto before = purse.pouch;
    for (const char* falsy : {"null", "false", "0", R"("")"})
        purse.fromJsonObject({{"pouch", parseJson(falsy)}});
    EXPECT_EQ(purse.pouch, before);

    // An empty object is not falsy, so it puts a new, empty Pouch in place of the old one.
    purse.fromJson(R"({"pouch":{}})");
    EXPECT_TRUE(purse.pouch->gems.empty());
}

TEST_F(Models, MergeCollectionsByKey) {
    // Loading the pouch itself merges, unlike loading it through its parent. Gem 10 is made anew
    // from {} and falls back from 3 carats to 1, gem 7 is not mentioned and stays, and gem 2 is
    // added.
    purse.pouch->fromJson(R"({"gems":{"10":{},"2":{"carats":9}}})");
    std::vector<std::pair<int, int>> carats;
    for (const auto& [key, gem] : purse.pouch->gems)
        carats.emplace_back(key, gem->carats);
    EXPECT_EQ(carats, (decltype(carats){{2, 9}, {7, 2}, {10, 1}}));
}

TEST_F(Models, RefuseARecordChildOrMemberThatIsNoObject) {
    for (const char* text : {"[]", "null", R"({"pouch":5})", R"({"pouch":[]})", R"({"pouch":{"gems":{"1":null}}})",
                             R"({"pouch":{"gems":{"x":{}}}})"})
        EXPECT_THROW(purse.fromJson(text), ModelException) << text;
    // The text breaks off after a complete member, yet kills must not change: parsing has to
    // finish before a field is set.
    EXPECT_THROW(purse.fromJson(R"({"kills":1,)"), JsonError);
    EXPECT_EQ(purse.toJson(), FULL_PURSE);
}

TEST_F(Models, ReachAndCopyFieldsByName) {
    Purse scratch;
    scratch.copyFields(purse, std::array<std::string_view, 2>{"kills", "seen"});
    EXPECT_EQ(scratch.numberField("kills"), 12);
    EXPECT_EQ(scratch.seen, purse.seen);
    // numberField() converts where it can: 1.5e400 exceeds a double and gives infinity, and the
    // name Ann gives NaN. findField() doesn't convert, so asking for the double kills as an int
    // finds nothing.
    EXPECT_EQ(scratch.numberField("gold"), 0);
    EXPECT_EQ(purse.numberField("gold"), INFINITE);
    EXPECT_TRUE(std::isnan(purse.numberField("owner")));
    EXPECT_EQ(purse.findField<int>("kills"), nullptr);
    EXPECT_THROW(scratch.copyField(purse, "typo"), ModelException);
    EXPECT_THROW(scratch.fromModel(Gem()), ModelException);

    scratch.fromModel(purse);
    // Changing the source after fromModel() shows that the copy has gems of its own.
    purse.pouch->gems[7]->carats = 99;
    EXPECT_EQ(scratch.toJson(), FULL_PURSE);
}

TEST(Collections, NeverHandOutAUidTwice) {
    Pouch pouch;
    const auto append = [](Pouch& to) { return to.appendToCollection("gems", std::make_shared<Gem>()); };
    EXPECT_EQ(append(pouch), 1);
    EXPECT_EQ(append(pouch), 2);
    // The counter is saved with the pouch, so the freed UID 2 is not given out again after the
    // reload.
    pouch.gems.erase(2);

    Pouch reloaded;
    reloaded.fromJson(pouch.toJson());
    EXPECT_EQ(append(reloaded), 3);

    // A counter that can't be a UID doesn't set the numbering back. The next load brings a
    // plausible 3, which is already taken, and appending then throws instead of overwriting the
    // gem.
    reloaded.fromJson(R"({"_currentUids":{"gems":-1e300}})");
    EXPECT_EQ(append(reloaded), 4);
    reloaded.fromJson(R"({"_currentUids":{"gems":3}})");
    EXPECT_THAT([&] { append(reloaded); },
                throwsText("Someone already put 3 in collection gems and now the UID generator is out of sync."));
}

TEST_F(Models, AreFoundAgainByTheirTreePath) {
    const auto gem = purse.pouch->gems[7];
    EXPECT_EQ(gem->getTreePath(), "pouch.gems[7]");
    EXPECT_EQ(&gem->getDynamicRoot(), &purse);
    EXPECT_EQ(purse.getFromPath("pouch.gems[7]").model, gem.get());
    EXPECT_EQ(*purse.getFromPath("seen[5]").value, true);
    // The quotes keep '007' a string, while 5 and true arrive as a number and a boolean. The call
    // raises gem 7 from 2 carats to 3.
    EXPECT_EQ(writeJson(*purse.getFromPath("pouch.gems[7].polish(5, '007', true)").value), R"([5,"007",true])");
    EXPECT_EQ(gem->carats, 3);

    EXPECT_THROW(purse.getFromPath("dispose()"), ModelPathException);
    // The messages join the steps of the path with commas, so the expected text differs from the
    // path passed in.
    EXPECT_THAT([&] { purse.getFromPath("pouch.gems[99]"); },
                throwsText("'gems[99].gems' returned no object, so the path 'pouch,gems[99]' cannot be completed"));
    EXPECT_THAT([&] { purse.getFromPath("pouch.gems["); },
                throwsText("Unknown tree path syntax 'gems[' in 'pouch,gems['"));

    // The local pointer keeps the gem alive after its pouch is gone, and its parent must then read
    // as null instead of dangling.
    purse.pouch.reset();
    EXPECT_EQ(gem->getParent(), nullptr);
}

TEST_F(Models, ShowTheConsoleEverythingButSecrets) {
    const auto print = [&](std::vector<std::string> names) { return purse.jsonPrettyPrint(names); };
    EXPECT_EQ(print({"pouch", "*"}), "Fields in pouch:\n_currentUids\ngems\n");
    EXPECT_EQ(print({"pouch", "gems", "7", "carats"}), "2");
    EXPECT_EQ(print({"gold", "x"}), "'gold' does not have property 'x'\n1.5e400");
    EXPECT_EQ(print({"owner", "*"}), "Fields in owner:\ndunno what's wrong with that object, it's not a model\nAnn");
    EXPECT_THAT(print({}), HasSubstr("\n    \"seen\": {\"5\":true}\n}"));
    // Asks for the secrets directly, through a step below them and through the objects that
    // contain them.
    for (const auto& names : std::vector<std::vector<std::string>>{
             {}, {"passwordHash"}, {"passwordHash", "x"}, {"pouch", "gems"}, {"pouch", "gems", "10", "privateKey"}})
        EXPECT_THAT(print(names), Not(HasSubstr("hush")));
}

TEST(ModelEventDispatcher, CallsListenersOfTheTypeByPriority) {
    ModelEventDispatcher model;
    std::string heard;
    Connections listeners;
    listeners += model.addEventListener("close", [&](const GenericEvent&) { heard += "late "; });
    listeners += model.addEventListener(
        "close", [&](const GenericEvent& event) { heard += event.clone()->toString(); }, 1);
    model.dispatchEvent(GenericEvent("ready"));
    // The listener with priority 1 runs first although it was added second. It receives a
    // GenericEvent reference, but clone() keeps the real type, so the text says UIEvent.
    model.dispatchEvent(UIEvent("close"));
    EXPECT_EQ(heard, "[UIEvent type=\"close\" bubbles=false cancelable=false parameters=null]late ");

    EXPECT_TRUE(model.hasEventListener("close"));
    listeners.clear();
    EXPECT_FALSE(model.hasEventListener("close"));
}

}  // namespace

}  // namespace ostrevan
