/*
 * Saves, loads, copies and locates models by walking the field table that schema() returns, so a
 * member that is not in that table is neither saved nor copied. Text passes through parseJson to
 * fromJsonObject, where each Field reads its own value; toJsonObject runs the same fields the
 * other way. Links to the parent give the root and the tree path. For numbered collections,
 * appendToCollection asks nextUid for a number and has claimUid record it before the member is
 * stored.
 */
#include "core/model/Model.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

void requireSameClass(const Model& target, const Model& source) {
    // A schema is a static object, so equal addresses mean the same class. A subclass that does
    // not override schema() counts as its base.
    if (&target.schema() != &source.schema())
        throw ModelException(
            fmt::format("Cannot copy '{}' into '{}'", source.schema().className(), target.schema().className()));
}

}  // namespace

const ModelSchema& Model::schema() const {
    static const ModelSchema noFields;
    return noFields;
}

Json Model::toJsonObject() const {
    // Starts as an object, so that a model without fields is saved as {} and not as null, which
    // fromJsonObject would refuse.
    Json record = Json::object();
    for (const Field& field : getFields())
        field.write(*this, record[field.name]);
    return record;
}

std::string Model::toJson() const {
    return writeJson(toJsonObject());
}

void Model::fromJsonObject(const Json& record) {
    if (!record.is_object()) throw ModelException(fmt::format("A saved '{}' is not an object", schema().className()));
    for (const Field& field : getFields())
        if (const auto saved = record.find(field.name); saved != record.end()) field.read(*saved, *this);
}

void Model::fromJson(std::string_view text) {
    fromJsonObject(parseJson(text));
}

void Model::fromModel(const Model& source) {
    requireSameClass(*this, source);
    for (const Field& field : getFields()) {
        // Children go through JSON so that this model gets its own, where assigning would share
        // the source's. Other fields are assigned directly, which also keeps a NaN that JSON would
        // turn into 0.
        if (field.type->forEachChild) {
            Json children;
            field.write(source, children);
            field.read(children, *this);
        } else {
            field.type->assign(field.locate(*this), field.in(source));
        }
    }
}

void Model::copyFields(const Model& source, std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        copyField(source, name);
}

void Model::copyField(const Model& source, std::string_view name) {
    requireSameClass(*this, source);
    const Field* field = schema().find(name);
    if (!field) throw ModelException(fmt::format("'{}' has no field '{}'", schema().className(), name));
    field->type->assign(field->locate(*this), field->in(source));
}

double Model::numberField(std::string_view name) const {
    const Field* field = schema().find(name);
    if (!field) return NOT_A_NUMBER;

    const void* value = field->in(*this);
    if (field->type == &FIELD_TYPE<double>) return *static_cast<const double*>(value);
    if (field->type == &FIELD_TYPE<int>) return *static_cast<const int*>(value);
    if (field->type == &FIELD_TYPE<bool>) return *static_cast<const bool*>(value);
    if (field->type == &FIELD_TYPE<BigNumber>) return textToNumber(static_cast<const BigNumber*>(value)->toString());
    return NOT_A_NUMBER;
}

void Model::setDynamicParentInfo(Model& parent, std::string_view fieldName, std::optional<int> key) {
    _parent = &parent;
    _nameInParent = fieldName;
    if (key) _keyInParent = key;
}

Model& Model::getDynamicRoot() {
    Model* parent = getParent();
    return parent ? parent->getDynamicRoot() : *this;
}

std::string Model::getTreePath() const {
    const Model* parent = getParent();
    if (!parent) return {};

    std::string path = parent->getTreePath();
    if (!path.empty()) path += '.';
    path += _nameInParent;
    if (_keyInParent) path += fmt::format("[{}]", *_keyInParent);
    return path;
}

std::weak_ptr<const void> Model::lifetime() const {
    // The char is never read; only its lifetime counts. Each ModelRef holds it weakly and turns
    // null when it goes with this model. A copied model makes its own, so references to the source
    // do not follow the copy.
    if (!_lifetime) _lifetime = std::make_shared<char>();
    return _lifetime;
}

const ModelSchema& DynamicCollectionContainer::schema() const {
    static const ModelSchema schema("DynamicCollectionContainer", Model::schema(),
                                    {field<&DynamicCollectionContainer::_currentUids>("_currentUids")});
    return schema;
}

int DynamicCollectionContainer::nextUid(std::string_view name, int highestHeld) const {
    const std::string key(name);
    // A collection without a counter starts at 1 whatever it holds; if 1 is taken, claimUid
    // throws.
    if (!_currentUids || !_currentUids->contains(key)) return 1;

    // A damaged counter starts again above the members.
    const double counter = _currentUids->at(key);
    // NaN fails both comparisons and so counts as damaged too. With a counter of 0 and a highest
    // member of 7 the next uid is 8; with no members it is 1.
    const bool isUsable = counter >= 1 && counter <= std::numeric_limits<int>::max();
    return clampToInt32(isUsable ? counter : std::max(highestHeld, 0) + 1.0);
}

void DynamicCollectionContainer::claimUid(std::string_view name, int uid, bool isTaken) {
    // Checked before the counter moves, so a refused append changes neither the counter nor the
    // collection.
    if (isTaken)
        throw GameError(fmt::format("Someone already put {} in collection {} and now the UID generator is out of sync.",
                                    uid, name));
    if (!_currentUids) _currentUids.emplace();
    (*_currentUids)[std::string(name)] = uid + 1.0;
}

}  // namespace ostrevan
