/*
 * Offers a player the ways into a guild, joining or founding one, along with a change of nickname,
 * and shows the founding price and the player's rubies. build() places the three buttons first,
 * because the price, the nickname and the help hint take their positions from them. A repeating
 * call keeps the balance up to date until dispose() cancels it.
 */
#include "ui/clans/ClanMainSelectionScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "platform/scene/text/Markup.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/widgets/CurrencyCounts.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr double HELP_INSET = 20;
constexpr double TOOLTIP_DROP = 15;
constexpr double TOOLTIP_GAP = 4;

}  // namespace

ClanMainSelectionScreen::ClanMainSelectionScreen(ClanScreen& host) : ClanSubScreen(host) {
    const GuildInfoPtr& info = host.guildManager().getGuildInfo();
    // The info, or the user in it, may be absent; the nickname is then left as it was.
    if (info && info->user) _nameText = info->user->nickname;
}

void ClanMainSelectionScreen::build() {
    using GpuUIFunctionalityProvider::provideBasicButton;
    using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;
    const double height = screenHeight();
    addCloseButton();

    const auto addButton = [&](std::string_view label, double y, std::function<void()> onTap) {
        std::shared_ptr<LongButton> button = _clanScreen.createLongButton(label);
        addClanButton(*_display, *button, y, std::move(onTap));
        return button;
    };
    ClanScreen& host = _clanScreen;
    // The centres stand at a quarter, half and three quarters of the height: 250, 500 and 750 on a
    // screen 1000 high.
    _joinButton = addButton(_("Join A Guild"), height * 0.25, [&host] { host.showFindScreen(); });
    _createButton = addButton(_("Create Guild"), height * 0.5, [&host] { host.showCreateScreen(); });
    _nicknameButton = addButton(_("Change Nickname"), height * 0.75, [&host] { host.showNameScreen(); });

    _cost = std::make_shared<RubyCount>(GUILD_COST);
    // The price starts 120 in from the button's right edge. The button's y is its centre, so half
    // the price's own height lines the two up.
    _cost->setX(_createButton->x() + _createButton->width() / 2 - 120);
    _cost->setY(_createButton->y() - _cost->height() / 2);
    _cost->setTouchable(false);
    _display->addChild(_cost->display());
    // Has to follow the placing of the price, which marks where the button's label must end.
    endLabelBefore(*_createButton, *_cost->display());

    // The nickname is the player's own: escaped so that it fills the template exactly as typed.
    _name = _display->addChild(clanText(29, 600, 75, 0xFFFFFF, GpuTextManager::SYSTEM_FONT));
    _name->setName("nicknameText");
    _name->setText(_("Your name is\n%s", escapeMarkup(_nameText)));
    _name->autoSizeFont();
    _name->setX((SCREEN_WIDTH - 600) / 2);
    // The text box is 75 high and starts 85 above the button's top, which leaves a gap of 10.
    _name->setY(_nicknameButton->y() - _nicknameButton->height() / 2 - 85);

    UserData& user = _clanScreen.userData();
    _balance = std::make_shared<RubyCount>(user.rubies);
    _balance->setX(SCREEN_WIDTH / 2 - 60);
    _balance->setY(90);
    _display->addChild(_balance->display());

    _helpIcon = _display->addChild(atlasImage("questionMark", {HELP_INSET, HELP_INSET}));
    _helpIcon->setName("clanHelp");
    provideBasicButton(
        _helpIcon, [this] { showHelp(); }, WITH_PRESS_EFFECT);

    // The balance is left alone while the screen is hidden and catches up on the first tick after
    // it shows again. The call captures this screen, so it must not outlive it.
    _updateDC = _clanScreen.uiManager().juggler().repeatCall(
        [this, &user] {
            if (_display->visible()) _balance->update(user.rubies);
        },
        1);
}

void ClanMainSelectionScreen::showHelp() {
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showTooltip("",
                        _("Guilds can participate in daily Titan raids to earn rewards. Raids last for 24 hours and "
                          "reset each day."),
                        nullptr, true);
    // Right of the icon, and up as far as it takes to stay clear of the first button on a short screen.
    const ClipPtr& box = tooltip.display();
    box->setX(_helpIcon->x() + _helpIcon->width() + HELP_INSET);
    const double joinTop = _joinButton->y() - _joinButton->height() / 2;
    // Take an icon bottom at 80 and a first button top at 200. The hint would like to stand at 95,
    // and one 80 high does, as it may go down to 116. One 150 high moves up to 200 - 4 - 150 = 46,
    // and one above 196 stops at 0.
    box->setY(std::max(
        0.0, std::min(_helpIcon->y() + _helpIcon->height() + TOOLTIP_DROP, joinTop - TOOLTIP_GAP - box->height())));
    // The tooltip is shared, so dispose() uses this flag to leave it alone unless this screen has
    // shown one.
    _isShowingHelp = true;
}

void ClanMainSelectionScreen::dispose() {
    _updateDC.cancel();
    // A tooltip left up by the back key would stay over the battle.
    if (_isShowingHelp && TooltipManager::instance().display()->parent()) TooltipManager::instance().hide();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
