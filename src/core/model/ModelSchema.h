#pragma once

#include "core/model/Codec.h"

#include <initializer_list>
#include <memory>
#include <type_traits>

namespace ostrevan {

class Model;

/// Child models by key, walked in numeric order.
template <class T>
using Collection = std::map<int, std::shared_ptr<T>>;

enum class FieldKind {
    DYNAMIC_STRING = 0,
    DYNAMIC_NUMBER = 1,
    DYNAMIC_BOOLEAN = 2,
    DYNAMIC_OBJECT = 3,
    DYNAMIC_CHILD = 4,
    DYNAMIC_COLLECTION = 5,
    DYNAMIC_BIG_DECIMAL = 6,
    DYNAMIC_BIG_NUMBER = 7,
    STATIC_STRING = 10,
    STATIC_INTEGER = 11,
    STATIC_FLOAT = 12,
    STATIC_FOREIGN_KEY = 13,
    STATIC_COLLECTION = 14,
    STATIC_M2M_COLLECTION = 15,
    STATIC_BIG_DECIMAL = 16,
    STATIC_BIG_NUMBER = 17,
};

/// What the framework can do with a member of one C++ type. Plain types have `write` and `read`; children and
/// collections have `forEachChild` and `adopt` instead.
struct FieldType {
    using ChildVisitor = std::function<void(int key, Model& child)>;

    FieldKind kind;
    void (*assign)(void* member, const void* source);
    void (*write)(Json& out, const void* member) = nullptr;
    void (*read)(const Json& in, void* member) = nullptr;
    void (*forEachChild)(const void* member, const ChildVisitor& visit) = nullptr;
    /// Makes a child, lets `fill` have it and, unless that throws, stores it.
    void (*adopt)(void* member, int key, const ChildVisitor& fill) = nullptr;
};

namespace detail {

template <class T>
constexpr FieldKind PLAIN_KIND = std::is_same_v<T, bool>                        ? FieldKind::DYNAMIC_BOOLEAN
                                 : std::is_arithmetic_v<T> || std::is_enum_v<T> ? FieldKind::DYNAMIC_NUMBER
                                 : std::is_same_v<T, std::string>               ? FieldKind::DYNAMIC_STRING
                                 : std::is_same_v<T, BigNumber>                 ? FieldKind::DYNAMIC_BIG_NUMBER
                                 : std::is_same_v<T, BigDecimal>                ? FieldKind::DYNAMIC_BIG_DECIMAL
                                                                                : FieldKind::DYNAMIC_OBJECT;
template <class T>
constexpr FieldKind PLAIN_KIND<std::optional<T>> = PLAIN_KIND<T>;

template <class T>
void assignMember(void* member, const void* source) {
    *static_cast<T*>(member) = *static_cast<const T*>(source);
}

template <class T>
std::shared_ptr<T> makeChild(int key, const FieldType::ChildVisitor& fill) {
    auto child = std::make_shared<T>();
    fill(key, *child);
    return child;
}

template <class T>
constexpr FieldType describe(const T*) {
    return {.kind = PLAIN_KIND<T>,
            .assign = assignMember<T>,
            .write = [](Json& out, const void* member) { codec::write(out, *static_cast<const T*>(member)); },
            .read = [](const Json& in, void* member) { codec::read(in, *static_cast<T*>(member)); }};
}

template <class T>
constexpr FieldType describe(const std::shared_ptr<T>*) {
    using Member = std::shared_ptr<T>;
    const auto forEachChild = [](const void* member, const FieldType::ChildVisitor& visit) {
        if (const Member& child = *static_cast<const Member*>(member)) visit(0, *child);
    };
    const auto adopt = [](void* member, int key, const FieldType::ChildVisitor& fill) {
        *static_cast<Member*>(member) = makeChild<T>(key, fill);
    };
    return {FieldKind::DYNAMIC_CHILD, assignMember<Member>, nullptr, nullptr, forEachChild, adopt};
}

template <class T>
constexpr FieldType describe(const Collection<T>*) {
    using Member = Collection<T>;
    const auto forEachChild = [](const void* member, const FieldType::ChildVisitor& visit) {
        for (const auto& [key, child] : *static_cast<const Member*>(member))
            if (child) visit(key, *child);
    };
    const auto adopt = [](void* member, int key, const FieldType::ChildVisitor& fill) {
        static_cast<Member*>(member)->insert_or_assign(key, makeChild<T>(key, fill));
    };
    return {FieldKind::DYNAMIC_COLLECTION, assignMember<Member>, nullptr, nullptr, forEachChild, adopt};
}

}  // namespace detail

template <class T>
inline constexpr FieldType FIELD_TYPE = detail::describe(static_cast<const T*>(nullptr));

/// One saved member of a model class.
struct Field {
    std::string_view name;
    const FieldType* type;
    void* (*locate)(Model& model);

    FieldKind kind() const { return type->kind; }
    const void* in(const Model& model) const { return locate(const_cast<Model&>(model)); }
    void write(const Model& model, Json& out) const;
    void read(const Json& saved, Model& model) const;
};

/// Declares a saved field. The member's type is its kind:
///
/// | member                                                           | saved as                  |
/// |------------------------------------------------------------------|---------------------------|
/// | `double`, `int`, `bool`, `std::string`                           | that; never null (`codec`)|
/// | `BigNumber`, `BigDecimal`                                        | its text                  |
/// | `std::map` from `int` or `std::string` to those, `std::vector`   | a plain object, a list    |
/// | `std::optional` of any of the above                              | that, or null             |
/// | `std::shared_ptr<Child>`                                         | the child's object or null|
/// | `Collection<Child>`                                              | key to member object      |
template <auto Member>
constexpr Field field(std::string_view name) {
    using Traits = MemberTraits<decltype(Member)>;
    return {name, &FIELD_TYPE<typename Traits::Type>,
            [](Model& model) -> void* { return &(static_cast<typename Traits::Owner&>(model).*Member); }};
}

/// Where a tree path ends: at a model, or at a plain value.
struct PathValue {
    Model* model = nullptr;
    std::shared_ptr<const Json> value = nullptr;
};

/// A method that a tree path may call, with the path's arguments as a JSON list.
struct PathMethod {
    std::string_view name;
    PathValue (*call)(Model& model, const Json& arguments);
};

/// The fields of one model class, its base's first. A name declared again replaces the base's.
class ModelSchema {
public:
    ModelSchema() = default;
    ModelSchema(std::string_view className, const ModelSchema& base, std::initializer_list<Field> fields,
                std::initializer_list<PathMethod> methods = {});

    std::string_view className() const { return _className; }
    const std::vector<Field>& fields() const { return _fields; }
    const Field* find(std::string_view name) const;
    const std::map<std::string_view, PathMethod>& methods() const { return _methods; }

private:
    std::string_view _className = "Model";
    std::vector<Field> _fields;
    std::map<std::string_view, std::size_t> _positions;
    std::map<std::string_view, PathMethod> _methods;
};

}  // namespace ostrevan
