#pragma once

#include "platform/io/Json.h"
#include "server/Request.h"

// One function for each request. A clan request answers with its `result`, the others with their whole reply;
// any of them throws a `Refusal`.

namespace ostrevan::server {

// Players and guilds
Json updatePlayer(const Request& request);
Json changeNickname(const Request& request);
Json getGuildInfo(const Request& request);
Json findGuild(const Request& request);
Json createGuild(const Request& request);
Json updateGuildRank(const Request& request);
Json disbandGuild(const Request& request);

// Joining and leaving
Json requestToJoinGuild(const Request& request);
Json cancelGuildRequest(const Request& request);
Json acceptGuildRequest(const Request& request);
Json rejectGuildRequest(const Request& request);
Json leaveGuild(const Request& request);
Json kickGuildMember(const Request& request);
Json changeGuildMaster(const Request& request);

// The message board
Json getGuildMessages(const Request& request);
Json sendGuildMessage(const Request& request);

// Raids
Json getRaid(const Request& request);
Json getTitanHealth(const Request& request);
Json sendTitanDamage(const Request& request);

// Everything but clans
Json timestamp(const Request& request);
Json getServerVersion(const Request& request);
Json loadMobile(const Request& request);
Json saveMobile(const Request& request);
Json useTicket(const Request& request);
/// Not on the network: for whoever runs the server. Takes the code in the field "r".
void addTicket(const Request& request);

}  // namespace ostrevan::server
