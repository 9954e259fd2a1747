/*
 * Stores a test language in the player's record, restarts, and checks that translated lookups, the
 * welcome's button and the heroes' list all speak it.
 */
#include "core/text/Translate.h"
#include "models/LanguageManager.h"
#include "models/UserData.h"
#include "support/game/Play.h"

namespace ostrevan {
namespace {

TEST_F(Play, ASavedLanguageIsInstalledAtTheNextLaunch) {
    launch();
    user().language = "testlang";
    restart();

    EXPECT_EQ(user().language, "testlang");
    EXPECT_FALSE(LanguageManager::isInEnglish());
    // Asserted, since the next tap finds its button by this text.
    ASSERT_EQ(_("OKAY"), "ÓKÁÝ~~");
    tapText("ÓKÁÝ~~");  // the welcome back speaks it already
    tapNode("tab0");
    EXPECT_TRUE(findText("HÍRÉ~~")) << "the heroes' list speaks the test language";
    EXPECT_FALSE(findText("HIRE"));
}

}  // namespace
}  // namespace ostrevan
