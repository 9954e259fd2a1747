/*
 * Walks from a model through its fields, collections and plain values, along a path text such as
 * 'queue[3].path' or a list of names. Both walks move a Place step by step, and Place::member
 * decides what a name means where the walk stands. getFromPath may also call methods listed in the
 * schema, and throws when a step fails. inspect notes a failed step, goes on, and renders what it
 * reached without secrets. getModelDefinition walks nowhere and lists the fields by group.
 */
#include "core/model/Model.h"

#include "core/data/TableModel.h"
#include "core/utils/Debug.h"
#include "platform/runtime/Text.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr std::size_t INDENT = 4;
constexpr std::size_t MAX_ONE_LINE_GROUP = 30;

/// Where a walk through a tree of models stands: on a model, on one of its collections, or on a plain value.
class Place {
public:
    explicit Place(Model& model, const Field* collection = nullptr) : _model(&model), _collection(collection) {}
    explicit Place(Json value) : _value(std::move(value)) {}

    Model* model() const { return _collection ? nullptr : _model; }
    // A collection is not empty here even without members, because its owning model is set. A
    // plain value is empty when isTruthy rejects it, so a named step of getFromPath throws on such
    // a value.
    bool isEmpty() const { return !_model && !isTruthy(_value); }

    Json toJson() const {
        if (!_collection) return _model ? _model->toJsonObject() : _value;
        Json members;
        _collection->write(*_model, members);
        return members;
    }

    std::optional<Place> member(const std::string& name) const {
        // A name that is not a number gives no key, which equals no child's key, so nothing is
        // found.
        if (_collection) return child(*_collection, codec::numericKey(name));
        if (_model) return property(name);
        std::optional<Place> found;
        codec::forEachMember(_value, [&](const std::string& key, const Json& value) {
            if (key == name) found = Place(value);
        });
        return found;
    }

private:
    std::optional<Place> child(const Field& field, std::optional<int> wantedKey) const {
        std::optional<Place> found;
        field.type->forEachChild(field.in(*_model), [&](int key, Model& candidate) {
            if (key == wantedKey) found = Place(candidate);
        });
        return found;
    }

    // Looks in the schema first, so a schema field hides a table column of the same name.
    std::optional<Place> property(const std::string& name) const {
        const Field* field = _model->schema().find(name);
        if (!field) {
            const auto* row = dynamic_cast<const RowModel*>(_model);
            if (row && row->table().find(name)) return Place(row->getStatic(name));
            return std::nullopt;
        }
        if (field->kind() == FieldKind::DYNAMIC_COLLECTION) return Place(*_model, field);
        // A single child is visited under key 0. When it is unset, the place holds null instead of
        // being absent, so inspect adds no note about a missing property.
        if (field->kind() == FieldKind::DYNAMIC_CHILD) return child(*field, 0).value_or(Place(Json()));
        Json value;
        field->write(*_model, value);
        return Place(std::move(value));
    }

    Model* _model = nullptr;
    const Field* _collection = nullptr;
    Json _value;
};

/// One step of a tree path: `name`, `name[key]` or `name(arguments)`.
struct Segment {
    std::string name;
    std::optional<std::string> key;
    std::optional<std::string> arguments;
};

bool isMadeOfWordCharactersOr(std::string_view extras, std::string_view text) {
    return std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               extras.find(c) != extras.npos;
    });
}

// Returns nothing for an unclosed bracket, an empty key or a character outside the permitted ones.
// Empty round brackets are valid and mean a call without arguments.
std::optional<Segment> parseSegment(const std::string& text) {
    const std::size_t open = text.find_first_of("([");
    const std::string name = text.substr(0, open);
    if (name.empty() || !isMadeOfWordCharactersOr("", name)) return std::nullopt;
    if (open == text.npos) return Segment{.name = name};

    // For 'items[12]' the bracket is at 5 and the size is 9, so 9 - 5 - 2 = 2 characters are
    // taken: '12'. For 'a[' the length wraps round to npos and takes the empty rest, and the test
    // for a closing bracket then refuses it.
    const std::string inside = text.substr(open + 1, text.size() - open - 2);
    if (text[open] == '(' && text.back() == ')' && isMadeOfWordCharactersOr("-+=/'\", ", inside))
        return Segment{.name = name, .arguments = inside};
    if (text[open] == '[' && text.back() == ']' && !inside.empty() && isMadeOfWordCharactersOr("-", inside))
        return Segment{.name = name, .key = inside};
    return std::nullopt;
}

// Quotes are stripped before the type is chosen, so they do not force a text: a quoted 5 can still
// become a number.
Json parseArgument(std::string_view text) {
    text = trim(text);
    text.remove_prefix(std::min(text.find_first_not_of("'\""), text.size()));
    text = text.substr(0, text.find_last_not_of("'\"") + 1);

    if (text == "true" || text == "false") return text == "true";
    const double number = textToNumber(text);
    // A number must print back as the same text to be taken as one, so '007' stays a text.
    return numberToText(number) == text ? Json(number) : Json(text);
}

// Needs segment.arguments to be set, which getFromPath checks first. A method can be called on a
// model only, not on a collection or plain value.
Place callMethod(const Place& place, const Segment& segment) {
    Model* model = place.model();
    if (!model || !model->schema().methods().contains(segment.name))
        throw ModelPathException(fmt::format("'{}' is not a method that a tree path may call", segment.name));

    Json arguments = Json::array();
    if (!segment.arguments->empty())
        for (const std::string& argument : split(*segment.arguments, ','))
            arguments.push_back(parseArgument(argument));

    const PathValue result = model->schema().methods().at(segment.name).call(*model, arguments);
    if (result.model) return Place(*result.model);
    return Place(result.value ? *result.value : Json());
}

// Members are indented one step deeper than the closing bracket: at depth 1 they get 8 spaces and
// the bracket 4. Inner values are measured anew, so a short group inside a long one stays on one
// line.
std::string readable(const Json& value, std::size_t depth = 0) {
    std::string oneLine = writeJson(value);
    if (!value.is_structured() || oneLine.size() <= MAX_ONE_LINE_GROUP) return oneLine;

    std::vector<std::string> lines;
    codec::forEachMember(value, [&](const std::string& key, const Json& inner) {
        const std::string label = value.is_object() ? writeJson(key) + ": " : "";
        lines.push_back(std::string((depth + 1) * INDENT, ' ') + label + readable(inner, depth + 1));
    });
    return fmt::format("{}\n{}\n{}{}", oneLine.front(), join(lines, ",\n"), std::string(depth * INDENT, ' '),
                       oneLine.back());
}

// Works on its own copy of the definition. A link column is entered twice: its kind under
// staticFields, and its target under the group for that kind.
Json definitionOf(const TableSchema& table, Json definition) {
    definition["staticTable"] = table.name();
    definition["staticPrimaryKey"] = RowModel::staticPrimaryKey();
    for (const Column& column : table.columns()) {
        definition["staticFields"][column.name] = column.kind;
        if (!column.isLink()) continue;

        Json link = {column.related().name(), column.keyColumn};
        if (column.kind == FieldKind::STATIC_M2M_COLLECTION)
            link.insert(link.end(), {column.joinTable, column.targetColumn});
        const char* group = column.kind == FieldKind::STATIC_FOREIGN_KEY  ? "staticForeignKeys"
                            : column.kind == FieldKind::STATIC_COLLECTION ? "staticCollections"
                                                                          : "staticM2MCollections";
        definition[group][column.name] = link;
    }
    return definition;
}

}  // namespace

PathValue Model::getFromPath(std::string_view path) {
    if (path.empty()) return {.model = this};

    const std::vector<std::string> segments = split(path, '.');
    Place place(*this);
    for (const std::string& text : segments) {
        const auto segment = parseSegment(text);
        if (!segment) throw GameError(fmt::format("Unknown tree path syntax '{}' in '{}'", text, join(segments, ",")));
        if (segment->arguments) {
            // The result of a call is not tested for emptiness, so a path that ends in a call may
            // yield null.
            place = callMethod(place, *segment);
            continue;
        }
        auto next = place.member(segment->name);
        // A key is a second step: 'queue[3]' moves to the collection, then to member 3. Emptiness
        // is tested after both.
        if (next && segment->key) next = next->member(*segment->key);
        if (!next || next->isEmpty())
            throw ModelPathException(fmt::format("'{}.{}' returned no object, so the path '{}' cannot be completed",
                                                 text, segment->name, join(segments, ",")));
        place = *next;
    }
    // A walk that ends on a collection returns its JSON, because model() is null there.
    if (place.model()) return {.model = place.model()};
    return {.value = std::make_shared<const Json>(place.toJson())};
}

// A name that is not found adds a note and leaves the walk where it was, so the next name is tried
// on the same place. No value is set when '*' lists a model's fields or when a secret was passed.
Model::Inspection Model::inspect(std::span<const std::string> names, std::string_view ownName) const {
    Inspection result;
    Place place(const_cast<Model&>(*this));  // a walk by names changes nothing
    std::string_view currentName = ownName;
    bool isOnSecret = false;

    for (const std::string& name : names) {
        if (name == "*") {
            result.notes += fmt::format("Fields in {}:\n", currentName);
            if (place.model()) {
                for (const Field& field : place.model()->getFields())
                    result.notes += fmt::format("{}\n", field.name);
                return result;
            }
            result.notes += "dunno what's wrong with that object, it's not a model\n";
            continue;
        }
        if (auto next = place.member(name)) {
            place = std::move(*next);
            // Once set this stays set, so values below a secret name are withheld too.
            isOnSecret = isOnSecret || Debug::isSecret(name);
        } else {
            result.notes += fmt::format("'{}' does not have property '{}'\n", currentName, name);
        }
        currentName = name;
    }
    if (isOnSecret) return result;

    const Json shown = Debug::withoutSecrets(place.toJson());
    result.isModel = place.model() != nullptr;
    result.value = shown.is_string() ? asText(shown) : readable(shown);
    return result;
}

std::string Model::jsonPrettyPrint(std::span<const std::string> names) const {
    const Inspection found = inspect(names);
    return found.notes + found.value;
}

Json Model::getModelDefinition() const {
    Json definition = {{"staticTable", nullptr}, {"staticPrimaryKey", nullptr}};
    // Made up front, so a group without entries is an empty object and not missing.
    for (const char* group :
         {"dynamicFields", "staticFields", "staticForeignKeys", "staticCollections", "staticM2MCollections"})
        definition[group] = Json::object();
    for (const Field& field : getFields())
        definition["dynamicFields"][field.name] = field.kind();

    const auto* row = dynamic_cast<const RowModel*>(this);
    return row ? definitionOf(row->table(), definition) : definition;
}

}  // namespace ostrevan
