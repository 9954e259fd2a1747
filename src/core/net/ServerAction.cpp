/*
 * Wraps each request to the game's server and unwraps its reply. `send` numbers the form and hands
 * it to the action's loader; on arrival `receive` parses the text, rejects a reported error,
 * compares the checksum and passes the response to the callback. The base URL, salt and request
 * counter sit in one `Server` shared by all actions, so `init` has to run before the first `send`.
 */
#include "core/net/ServerAction.h"

#include "core/utils/Debug.h"
#include "platform/io/Digests.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr std::size_t MAX_TRACED_REPLY = 5000;
constexpr std::string_view CHECK_KEY = "__cs__";

struct Server {
    std::string baseUrl;
    std::string replySalt;
    std::int64_t requestCount = 0;
};

[[noreturn]] void fail(const std::string& message) {
    throw GameError("Server Error: " + message);
}

std::string traceOf(const std::string& reply) {
    const std::size_t length = characterCount(reply);
    if (length >= MAX_TRACED_REPLY) return fmt::format("[ Response size too large to trace: {} ]", length);
    return Debug::loggable(reply);
}

Json parseReply(const std::string& text) {
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        fail("Couldn't parse JSON response: " + traceOf(text));
    }
}

// The digest covers the raw text before the first check key, its opening quote included, followed
// by the salt. For {"a":1,"__cs__":"..."} the signed part is {"a":1," and so the text must not be
// reformatted first.
void verifyChecksum(const std::string& text, const Json& reply) {
    if (!hasMember(reply, CHECK_KEY)) return;
    const std::string signedPart = text.substr(0, text.find(CHECK_KEY));
    if (md5Hex(signedPart + singleton<Server>().replySalt) != asText(member(reply, CHECK_KEY)))
        throw GameError("User tried to cheat with bad userdata checksum! Breaking game.");
    logDebug("checksum matches");
}

}  // namespace

void ServerAction::init(std::string baseUrl, std::string replySalt) {
    Server& server = singleton<Server>();
    server.baseUrl = std::move(baseUrl);
    server.replySalt = std::move(replySalt);
}

std::string ServerAction::fullUrl() const {
    return singleton<Server>().baseUrl + path();
}

void ServerAction::send(FormFields fields, Callback onComplete) {
    logDebug("Making server request to {} : {}", fullUrl(), Debug::loggable(writeJson(fields)));
    // Incremented before use, so the first request carries 1.
    fields["Y"] = std::to_string(++singleton<Server>().requestCount);
    _loader.load(
        fullUrl(), [this, onComplete] { receive(onComplete); }, nullptr, std::move(fields));
}

void ServerAction::receive(const Callback& onComplete) const {
    const std::string& text = _loader.data();
    logDebug("Got response from {} : {}", fullUrl(), traceOf(text));

    const Json reply = parseReply(text);
    // Precedes the checksum, so an error reply is reported as such whatever its signature.
    if (hasMember(reply, "error")) fail("Got server error: " + traceOf(asText(member(reply, "error"))));
    verifyChecksum(text, reply);

    const bool isWrapped = hasMember(reply, "response");
    if (!isWrapped && hasStandardResponse()) fail("Got no 'response' field in JSON data from server");
    // Refers to the local `reply`, so the callback must copy whatever it wants to keep.
    const Json& response = isWrapped ? member(reply, "response") : reply;
    const std::shared_ptr<Model> record = isWrapped ? makeResponseRecord() : nullptr;
    if (record) record->fromJsonObject(response);
    if (onComplete) onComplete(response, record);
}

void ProcessActivityQueue::load(const std::string& uid, const std::string& privateKey, const std::string& queueJson,
                                Callback onComplete) {
    // The base class defaults apply: a reply without "response" fails, and the callback's record
    // is null.
    send({{"uid", uid}, {"privateKey", privateKey}, {"activityQueueJson", queueJson}}, std::move(onComplete));
}

}  // namespace ostrevan
