#pragma once

#include "core/GameError.h"
#include "core/model/ModelSchema.h"
#include "platform/runtime/NumberText.h"

#include <span>

namespace ostrevan {

/// The value of a number that nothing has set yet. It is saved as 0, which is what it comes back as.
inline constexpr double UNSET = NOT_A_NUMBER;

/// Points at a model without owning it, and is null once the model is gone.
template <class T>
class ModelRef {
public:
    ModelRef() = default;
    ModelRef(T* model) : _model(model) {
        if (model) _lifetime = model->lifetime();
    }

    T* get() const { return _lifetime.expired() ? nullptr : _model; }

private:
    T* _model = nullptr;
    std::weak_ptr<const void> _lifetime;
};

/// The base of every saved record. Saved state is public data members, each named once in the class's schema:
///
///     const ModelSchema& Purse::schema() const {
///         static const ModelSchema schema("Purse", Model::schema(), {
///             field<&Purse::gold>("gold"),
///             field<&Purse::roller>("roller"),
///         });
///         return schema;
///     }
///
/// That one table serves saving, loading, the keep-lists of the resets, tree paths and the console.
class Model {
public:
    Model() = default;
    /// A copy stands outside the tree of its source, and an assignment leaves a model where it stands.
    Model(const Model&) {}
    Model& operator=(const Model&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Model() = default;

    virtual const ModelSchema& schema() const;
    virtual void dispose() {}

    /// One member per field. Keys always come out in text order.
    Json toJsonObject() const;
    std::string toJson() const;

    /// Reads the fields that `record` names and leaves the others alone. A child is replaced unless its value is
    /// falsy; the members of a collection are merged in by key. Throws `ModelException` where a record, a child or a
    /// member is no object; the fields read by then keep their new values.
    void fromJsonObject(const Json& record);
    /// The same from text. Malformed text throws before any field is read.
    void fromJson(std::string_view text);
    /// The same from a model of the same class, sharing nothing with it.
    void fromModel(const Model& source);

    const std::vector<Field>& getFields() const { return schema().fields(); }
    /// Assigns the named fields from a model of the same class; children are shared, not copied. Throws for a name
    /// that is no field.
    void copyFields(const Model& source, std::span<const std::string_view> names);
    void copyField(const Model& source, std::string_view name);
    /// The member behind a field, or null when there is no such field or it is no T.
    template <class T>
    T* findField(std::string_view name) {
        const Field* field = schema().find(name);
        return field && field->type == &FIELD_TYPE<T> ? static_cast<T*>(field->locate(*this)) : nullptr;
    }
    template <class T>
    const T* findField(std::string_view name) const {
        return const_cast<Model*>(this)->findField<T>(name);
    }
    /// A `double`, `int`, `bool` or `BigNumber` (through its text) field as a number; NaN for any other name.
    double numberField(std::string_view name) const;

    /// The names and kinds of the fields and columns.
    Json getModelDefinition() const;

    /// What a walk along field names finds, for the console. Secrets are left out.
    struct Inspection {
        std::string notes;     ///< a line for each name that led nowhere, and the field list that "*" asks for
        std::string value;     ///< where the walk ended: a model as readable JSON, anything else as its text
        bool isModel = false;  ///< whether `value` shows a model
    };
    Inspection inspect(std::span<const std::string> names, std::string_view ownName = "userData") const;
    /// The notes and the value of `inspect` as one text.
    std::string jsonPrettyPrint(std::span<const std::string> names) const;

    /// Reading from JSON and `appendToCollection` call this; a child attached by assignment has no parent.
    void setDynamicParentInfo(Model& parent, std::string_view fieldName, std::optional<int> key = {});
    /// Null without a parent, or once the parent is gone.
    Model* getParent() const { return _parent.get(); }
    Model& getDynamicRoot();
    /// "heroCollection.heroes[3]"; empty for a model without a parent.
    std::string getTreePath() const;
    /// Follows a tree path. A segment "name(1, 'text')" calls a method, but only one that the schema lists.
    PathValue getFromPath(std::string_view path);

private:
    template <class>
    friend class ModelRef;

    std::weak_ptr<const void> lifetime() const;

    mutable std::shared_ptr<const void> _lifetime;  // made when the first ModelRef asks
    ModelRef<Model> _parent;
    std::string _nameInParent;
    std::optional<int> _keyInParent;
};

/// A model that numbers the members of its collections from 1 and never hands out a number twice.
class DynamicCollectionContainer : public Model {
public:
    const ModelSchema& schema() const override;

    /// Stores `member` under the next uid of the named collection and returns that uid.
    template <class T>
    int appendToCollection(std::string_view name, std::shared_ptr<T> member) {
        auto* members = findField<Collection<T>>(name);
        if (!members) throw ModelException("Unknown collection '" + std::string(name) + "'");
        const int uid = nextUid(name, members->empty() ? 0 : members->rbegin()->first);
        claimUid(name, uid, members->contains(uid));
        member->setDynamicParentInfo(*this, name, uid);
        members->emplace(uid, std::move(member));
        return uid;
    }

protected:
    /// Collection name to its next uid; none before the first append.
    std::optional<std::map<std::string, double>> _currentUids;

private:
    int nextUid(std::string_view name, int highestHeld) const;
    void claimUid(std::string_view name, int uid, bool isTaken);
};

}  // namespace ostrevan
