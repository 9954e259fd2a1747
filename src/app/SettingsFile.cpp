/*
 * Reads a TOML file into a `Settings` and accepts only the names it knows. A map of dotted names
 * points straight at the fields being filled, and the reader walks the parsed tree recursively,
 * building each name as it descends. Names absent from the file keep their defaults, while an
 * unknown name or a value of the wrong type stops the reading. Errors carry the path with the
 * offending name or line, but not the value.
 */
#include "app/SettingsFile.h"

#include "platform/io/Files.h"

#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace ostrevan {

namespace {

using TextFields = std::map<std::string, std::string*, std::less<>>;

/// Each single text of the settings, by its dotted name in the file.
TextFields textFieldsOf(Settings& s) {
    // The pointers reach into `s` itself, so the map is good only while that object stays in
    // place; a copy or a move of the settings would not take them along.
    TextFields fields{{"backend.url", &s.backend.url},
                      {"backend.saved_games_url", &s.backend.savedGamesUrl},
                      {"backend.actions_url", &s.backend.actionsUrl},
                      {"backend.updates_url", &s.backend.updatesUrl},
                      {"backend.reply_salt", &s.backend.replySalt},
                      {"backend.console_url", &s.backend.consoleUrl},
                      {"store.ios_app_id", &s.store.iosAppId},
                      {"ads.chartboost_app_id", &s.ads.chartboostAppId},
                      {"ads.chartboost_signature", &s.ads.chartboostSignature},
                      {"analytics.flurry_samsung_key", &s.analytics.flurrySamsungKey},
                      {"analytics.game_key", &s.analytics.gameKey},
                      {"analytics.secret_key", &s.analytics.secretKey},
                      {"games_services.client_id", &s.gamesServices.clientId},
                      {"games_services.highest_zone_leaderboard", &s.gamesServices.highestZoneLeaderboard},
                      {"games_services.test_event", &s.gamesServices.testEvent},
                      {"social.app_id", &s.social.appId},
                      {"social.invite_link", &s.social.inviteLink},
                      {"social.invite_picture", &s.social.invitePicture},
                      {"social.console_invite_link", &s.social.consoleInviteLink},
                      {"social.console_invite_picture", &s.social.consoleInvitePicture},
                      {"social.maker_link", &s.social.makerLink},
                      {"social.maker_picture", &s.social.makerPicture},
                      {"portal.test_url", &s.portal.testUrl},
                      {"portal.kongregate_game_page", &s.portal.kongregateGamePage},
                      {"portal.armor_games_game_page", &s.portal.armorGamesGamePage},
                      {"log_viewer_key", &s.logViewerKey}};

    const std::pair<std::string, PerPlatform*> pairs[] = {{"store.link", &s.store.link},
                                                          {"ads.tapjoy_key", &s.ads.tapjoyKey},
                                                          {"ads.fuse_key", &s.ads.fuseKey},
                                                          {"ads.fyber_app_id", &s.ads.fyberAppId},
                                                          {"ads.fyber_token", &s.ads.fyberToken},
                                                          {"ads.event_zone", &s.ads.eventZone},
                                                          {"ads.options_zone", &s.ads.optionsZone},
                                                          {"ads.main_screen_zone", &s.ads.mainScreenZone},
                                                          {"ads.gold_bonus_zone", &s.ads.goldBonusZone},
                                                          {"ads.ruby_screen_zone", &s.ads.rubyScreenZone},
                                                          {"ads.shop_panel_zone", &s.ads.shopPanelZone},
                                                          {"analytics.flurry_key", &s.analytics.flurryKey},
                                                          {"analytics.adjust_app_token", &s.analytics.adjustAppToken},
                                                          {"analytics.first_boss_token", &s.analytics.firstBossToken},
                                                          {"analytics.first_hero_token", &s.analytics.firstHeroToken}};
    // Each pair gives two names: `store.link` becomes `store.link.android` and `store.link.ios`,
    // which a `[store.link]` table with those two keys fills.
    for (const auto& [name, pair] : pairs) {
        fields[name + ".android"] = &pair->android;
        fields[name + ".ios"] = &pair->ios;
    }
    return fields;
}

// Holds a reference to the settings and pointers into them, so it must not outlive them.
// `readSettingsFile` makes it as a temporary for a single `read`.
class SettingsReader {
public:
    explicit SettingsReader(Settings& settings) : _settings(settings), _fields(textFieldsOf(settings)) {}

    // `prefix` is empty at the top and ends in a dot below it, so that adding the key gives the
    // full name. For `android` in `[store.link]` the calls run with an empty prefix, then
    // `store.`, then `store.link.`, where the name is found. An unknown table is entered like a
    // known one and refused at its first unknown key.
    void read(const toml::table& table, const std::string& prefix) {
        for (const auto& [key, node] : table) {
            const std::string name = prefix + std::string(key.str());
            // Achievements may have any key, so they are told by their prefix and not looked up
            // among the fixed names. Their table itself matches no special case and comes to the
            // recursion, which sets this prefix. The quests and the hosts are not single texts and
            // so have cases of their own.
            if (prefix == "games_services.achievements.")
                _settings.gamesServices.achievements[std::string(key.str())] = textOf(node, name);
            else if (name == "games_services.quests")
                _settings.gamesServices.quests = questsOf(node, name);
            else if (name == "portal.library_hosts")
                _settings.portal.libraryHosts = textsOf(node, name);
            else if (const auto field = _fields.find(name); field != _fields.end())
                *field->second = textOf(node, name);
            else if (node.is_table())
                read(*node.as_table(), name + ".");
            else
                throw std::invalid_argument(fmt::format("there is no setting '{}'", name));
        }
    }

private:
    static std::string textOf(const toml::node& node, const std::string& name) {
        // Nothing is converted: a bare `42` is refused where `"42"` is taken.
        if (!node.is_string()) throw std::invalid_argument(fmt::format("'{}' takes text in quotes", name));
        return node.as_string()->get();
    }

    static std::vector<std::string> textsOf(const toml::node& node, const std::string& name) {
        if (!node.is_array()) throw std::invalid_argument(fmt::format("'{}' takes a list", name));
        std::vector<std::string> texts;
        // Each item is checked under the list's own name, so a number among the hosts is reported
        // as `portal.library_hosts`.
        for (const toml::node& item : *node.as_array())
            texts.push_back(textOf(item, name));
        return texts;
    }

    static std::vector<Settings::GamesServices::Quest> questsOf(const toml::node& node, const std::string& name) {
        // This also proves that each item is a table, so `as_table` below cannot give null.
        if (!node.is_array_of_tables()) throw std::invalid_argument(fmt::format("'{}' takes a list of tables", name));
        std::vector<Settings::GamesServices::Quest> quests;
        for (const toml::node& item : *node.as_array()) {
            // The quest is stored first and filled in place, because `parts` points into it. Both
            // are made anew on each turn, as the next `emplace_back` may move the quests already
            // stored. A part that the file leaves out keeps its default.
            Settings::GamesServices::Quest& quest = quests.emplace_back();
            const TextFields parts{{"id", &quest.id},
                                   {"name", &quest.name},
                                   {"description", &quest.description},
                                   {"reward", &quest.reward},
                                   {"event", &quest.event}};
            for (const auto& [key, value] : *item.as_table()) {
                const auto part = parts.find(key.str());
                if (part == parts.end())
                    throw std::invalid_argument(fmt::format("a quest has no setting '{}'", key.str()));
                *part->second = textOf(value, name + "." + std::string(key.str()));
            }
        }
        return quests;
    }

    Settings& _settings;
    TextFields _fields;
};

}  // namespace

Settings readSettingsFile(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) throw std::runtime_error("Cannot read the settings file " + path);
    Settings settings;
    try {
        // The whole text is parsed before a field is set, and a throw half-way discards the local
        // settings, so the caller gets a complete result or an exception.
        SettingsReader(settings).read(toml::parse(*text), "");
    } catch (const toml::parse_error& error) {
        // The parser's own message may quote a key.
        throw std::runtime_error(fmt::format("{}: line {} is not valid TOML", path, error.source().begin.line));
    } catch (const std::invalid_argument& error) {
        // The reader knows only the setting, so the path is added here, as in `game.toml: there is
        // no setting 'backend.ulr'`.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
    return settings;
}

}  // namespace ostrevan
