#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrevan {

/// The translations of one gettext MO file.
class Catalogue {
public:
    /// Translates nothing, and chooses between two forms as English does.
    Catalogue();
    /// Throws `std::runtime_error` when the bytes are not a whole little-endian MO file, or when its `Plural-Forms`
    /// or `X-Fraction-Plural` cannot be read.
    explicit Catalogue(std::string_view moFile);

    /// The translation, or `id` itself when there is none.
    std::string_view translate(std::string_view id) const;
    /// The form of a text with a count that `count` takes: the catalogue's, or else `singular` for one and `plural`
    /// for any other count, as English has it.
    std::string_view translatePlural(std::string_view singular, std::string_view plural, double count) const;
    /// Which of the catalogue's forms `count` takes. Its `Plural-Forms` choose for a whole count. A count with a
    /// fraction takes what the header `X-Fraction-Plural` says: "last" (the default), the form for "many" that the
    /// English plural "1.5 levels" stands for; the index of a form (Russian takes its "few": "1.5 дня"); or "whole",
    /// the form of the whole part (French: "1.5 jour", "2.5 jours").
    std::size_t pluralForm(double count) const;
    /// How many forms each text with a count has in this language.
    std::size_t pluralFormCount() const;

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    const Entries& entries() const { return _entries; }

    /// A text with a count: its English plural, and one translation for each form of the language.
    struct PluralEntry {
        std::string plural;
        std::vector<std::string> forms;
    };
    using PluralEntries = std::unordered_map<std::string, PluralEntry, TextHash, std::equal_to<>>;
    /// By the English singular.
    const PluralEntries& pluralEntries() const { return _pluralEntries; }

private:
    class PluralRule;
    /// What a count with a fraction takes: the form of its whole part, or `form`.
    struct FractionRule {
        bool byWholePart = false;
        std::size_t form = 0;
    };
    static FractionRule fractionRuleOf(std::string_view header, std::size_t formCount);

    Entries _entries;
    PluralEntries _pluralEntries;
    std::shared_ptr<const PluralRule> _rule;
    FractionRule _fraction;
};

}  // namespace ostrevan
