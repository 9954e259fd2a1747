/*
 * Turns JSON and models into text for the debug log while holding back members with secret names.
 * A key that equals such a name is dropped with all that lies below it, and printed values pass
 * through `loggable`, which also searches inside the text. Only `print` depends on the verbose
 * flag; the other log functions write whenever they are called.
 */
#include "core/utils/Debug.h"

#include "core/model/Model.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr std::string_view SECRET_NAMES[] = {"passwordHash", "privateKey"};
constexpr std::size_t INDENT = 4;

struct Verbosity {
    bool isOn = false;
};

bool mentionsSecret(std::string_view text) {
    return std::ranges::any_of(SECRET_NAMES, [&](std::string_view name) { return contains(text, name); });
}

std::string_view nameOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::DYNAMIC_STRING: return "String";
    case FieldKind::DYNAMIC_NUMBER: return "Number";
    case FieldKind::DYNAMIC_BOOLEAN: return "Boolean";
    case FieldKind::DYNAMIC_CHILD: return "Model";
    case FieldKind::DYNAMIC_COLLECTION: return "Collection";
    case FieldKind::DYNAMIC_BIG_DECIMAL: return "BigDecimal";
    case FieldKind::DYNAMIC_BIG_NUMBER: return "BigNumber";
    default: return "Object";
    }
}

std::string shownText(const Json& value) {
    // A string value may itself be a JSON document, so it is checked as a text too and not just by
    // its key.
    return value.is_null() ? "null" : Debug::loggable(asText(value));
}

}  // namespace

void Debug::setVerbose(bool isOn) {
    singleton<Verbosity>().isOn = isOn;
}

void Debug::print(std::initializer_list<FormatArg> values) {
    // Leaves before any text is built, so a quiet log costs little.
    if (!singleton<Verbosity>().isOn) return;
    std::vector<std::string> texts;
    for (const FormatArg& value : values)
        texts.push_back(loggable(value.text()));
    logLine(LogLevel::Debug, join(texts, ","));
}

void Debug::traceObject(const Json& object, int depth) {
    // A negative depth counts as 0, since the cast would turn it into a huge length. Depth 2 gives
    // 8 spaces.
    const std::string indent(static_cast<std::size_t>(std::max(depth, 0)) * INDENT, ' ');
    codec::forEachMember(object, [&](const std::string& key, const Json& value) {
        if (isSecret(key)) return;
        logDebug("{}->{} : {}", indent, key, value.is_structured() ? "" : shownText(value));
        traceObject(value, depth + 1);
    });
}

void Debug::describeObject(const Model& model) {
    std::string text = "Properties:\n------------------";
    for (const Field& field : model.getFields())
        text += fmt::format("\n{} : {}", field.name, nameOf(field.kind()));
    text += "\n\nMethods:\n------------------";
    for (const auto& [name, method] : model.schema().methods())
        text += fmt::format("\n{}", name);
    logLine(LogLevel::Debug, text);
}

std::string Debug::stringifyObject(const Json& object) {
    std::string text;
    codec::forEachMember(object, [&](const std::string& key, const Json& value) {
        if (!isSecret(key)) text += fmt::format("{}:{}, ", key, shownText(value));
    });
    return text;
}

bool Debug::isSecret(std::string_view name) {
    // Only the whole name counts: "privateKeys" is not secret here, yet `mentionsSecret` finds it.
    return std::ranges::find(SECRET_NAMES, name) != std::end(SECRET_NAMES);
}

Json Debug::withoutSecrets(const Json& value) {
    if (!value.is_structured()) return value;
    // Starting from the same type keeps an empty array an array and an empty object an object.
    Json kept(value.type());
    codec::forEachMember(value, [&](const std::string& key, const Json& inner) {
        if (!isSecret(key)) (value.is_array() ? codec::addElement(kept) : kept[key]) = withoutSecrets(inner);
    });
    return kept;
}

std::string Debug::loggable(std::string_view text) {
    if (!mentionsSecret(text)) return std::string(text);
    // The name is still there when the text is no JSON, or holds another document as a text.
    const Json document = parseJsonOrNull(text);
    const std::string cleaned = writeJson(withoutSecrets(document));
    // {"a":1,"privateKey":"x"} comes out as {"a":1}. If the name survives, as in
    // {"body":"{\"privateKey\":1}"}, where it sits inside a string, the whole text is withheld.
    return document.is_null() || mentionsSecret(cleaned) ? "[ withheld: may hold a secret ]" : cleaned;
}

}  // namespace ostrevan
