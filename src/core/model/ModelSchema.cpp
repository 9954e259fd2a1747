/*
 * Saves and loads a model's fields through the function table of each field's type, and builds a
 * class's field list on top of its base's. Plain types convert themselves, while children and
 * collections go through the child models' own JSON. ModelSchema keeps the fields in a vector and
 * finds them by name through their positions.
 */
#include "core/model/ModelSchema.h"

#include "core/model/Model.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {

void Field::write(const Model& model, Json& out) const {
    if (type->write) return type->write(out, in(model));

    const bool isCollection = kind() == FieldKind::DYNAMIC_COLLECTION;
    // An unset child is saved as null, an empty collection as an empty object.
    out = isCollection ? Json::object() : Json();
    type->forEachChild(in(model), [&](int key, Model& child) {
        (isCollection ? codec::addMember(out, key) : out) = child.toJsonObject();
    });
}

void Field::read(const Json& saved, Model& model) const {
    if (type->read) return type->read(saved, locate(model));

    const auto adopt = [&](const Json& record, std::optional<int> key) {
        // The child is filled before it is stored, so a record that throws leaves the member's old
        // child in place.
        type->adopt(locate(model), key.value_or(0), [&](int, Model& child) {
            child.fromJsonObject(record);
            child.setDynamicParentInfo(model, name, key);
        });
    };
    if (kind() == FieldKind::DYNAMIC_CHILD) {
        if (isTruthy(saved)) adopt(saved, std::nullopt);
        return;
    }
    // Nothing is cleared first, so members whose keys are not in the saved object stay.
    codec::forEachMember(saved, [&](const std::string& keyText, const Json& record) {
        const auto key = codec::numericKey(keyText);
        if (!key) throw ModelException(fmt::format("A key of the saved collection '{}' is not a number", name));
        adopt(record, key);
    });
}

ModelSchema::ModelSchema(std::string_view className, const ModelSchema& base, std::initializer_list<Field> fields,
                         std::initializer_list<PathMethod> methods)
    : ModelSchema(base) {
    _className = className;
    for (const Field& field : fields) {
        // A redeclared field takes over the base's slot, so the order of the fields is kept.
        const auto [position, isNew] = _positions.try_emplace(field.name, _fields.size());
        if (isNew)
            _fields.push_back(field);
        else
            _fields[position->second] = field;
    }
    for (const PathMethod& method : methods)
        _methods[method.name] = method;
}

const Field* ModelSchema::find(std::string_view name) const {
    const auto found = _positions.find(name);
    return found == _positions.end() ? nullptr : &_fields[found->second];
}

}  // namespace ostrevan
