/*
 * Reads the bytes of an MO file into two maps, one for plain texts and one for texts with a count,
 * and picks plural forms by the rule in the file's header. The constructor copies what it needs,
 * so the bytes can go afterwards. `PluralRule` parses the header's expression once into nodes;
 * `pluralForm` then turns a count into a form's index, and `translatePlural` looks up that form,
 * falling back to the English texts when it is missing or empty. Malformed input throws
 * `std::runtime_error` while the catalogue is being built.
 */
#include "platform/io/Catalogue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ostrevan {
namespace {

constexpr std::uint32_t MAGIC = 0x950412DE;
constexpr std::size_t COUNT_AT = 8;
constexpr std::size_t IDS_AT = 12;
constexpr std::size_t TRANSLATIONS_AT = 16;

/// Separates the singular from the plural of an id, and one form from the next of a translation.
constexpr char FORM_SEPARATOR = '\0';
constexpr std::string_view PLURAL_FORMS = "Plural-Forms:";
/// What a catalogue without `Plural-Forms` follows.
constexpr std::string_view ENGLISH_PLURALS = "nplurals=2; plural=(n != 1);";
/// Our own header: which form a count with a fraction takes. "last", the default; "whole", the form of its whole part
/// ("1.5" as "1"); or the index of a form.
constexpr std::string_view FRACTION_PLURAL = "X-Fraction-Plural:";

/// Counts beyond this choose as this does: they are "many" in every language.
constexpr double LARGEST_COUNT = 1e18;

// Compares `size` with what is left rather than adding it to `at`, since that sum could wrap round
// where `size_t` has 32 bits and so pass the check. `at` may equal the file's size, which allows
// an empty text at the end.
std::string_view slice(std::string_view file, std::size_t at, std::size_t size) {
    if (at > file.size() || size > file.size() - at) throw std::runtime_error("The catalogue is cut short");
    return file.substr(at, size);
}

// Puts the lowest byte first whatever the machine's byte order: DE 12 04 95 becomes 0x950412DE.
// Bytes are taken as unsigned, or those from 0x80 up could be sign-extended and spoil the higher
// bits.
std::size_t wordAt(std::string_view file, std::size_t at) {
    std::size_t word = 0;
    int shift = 0;
    for (const unsigned char byte : slice(file, at, 4)) {
        word |= std::size_t{byte} << shift;
        shift += 8;
    }
    return word;
}

/// A table holds a length and an offset for each of its texts.
std::string_view textOf(std::string_view file, std::size_t tableAt, std::size_t index) {
    // Each entry takes 8 bytes, length first: with a table at 28, text 2 has its length at 44 and
    // its offset at 48.
    const std::size_t entry = wordAt(file, tableAt) + index * 8;
    return slice(file, wordAt(file, entry + 4), wordAt(file, entry));
}

std::vector<std::string> formsOf(std::string_view translation) {
    std::vector<std::string> forms;
    for (std::size_t end; (end = translation.find(FORM_SEPARATOR)) != std::string_view::npos;) {
        forms.emplace_back(translation.substr(0, end));
        translation.remove_prefix(end + 1);
    }
    forms.emplace_back(translation);
    return forms;
}

/// The value of the header's line named `field`, or `absent` when it has none.
std::string_view headerField(std::string_view header, std::string_view field, std::string_view absent) {
    for (std::size_t at = 0; at < header.size();) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        if (const std::string_view line = header.substr(at, end - at); line.starts_with(field))
            return line.substr(field.size());
        at = end + 1;
    }
    return absent;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Needs the number of forms to bound the index. `PluralRule` refuses a count of 0, so `formCount -
// 1` cannot wrap; with 3 forms "last" gives form 2.
Catalogue::FractionRule Catalogue::fractionRuleOf(std::string_view header, std::size_t formCount) {
    const std::string_view value = trimmed(headerField(header, FRACTION_PLURAL, "last"));
    if (value == "last") return {.byWholePart = false, .form = formCount - 1};
    if (value == "whole") return {.byWholePart = true};
    std::size_t form = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), form);
    // The whole value must be a number: "1x" stops short of the end and is refused, as is 3 where
    // there are 3 forms.
    if (error != std::errc() || end != value.data() + value.size() || form >= formCount)
        throw std::runtime_error("The catalogue's X-Fraction-Plural names no form of its own: " + std::string(value));
    return {.byWholePart = false, .form = form};
}

/// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);": the number of forms and the C expression that picks one
/// for a count `n`, in unsigned arithmetic. It is read once into a tree and evaluated for each count.
class Catalogue::PluralRule {
public:
    // Parses by recursive descent: `conditional` calls `binary`, which calls `unary`, which
    // returns to `conditional` for brackets. Each gives the index of its node in `_nodes`.
    explicit PluralRule(std::string_view forms) : _text(forms) {
        skipBlanks();
        expectWord("nplurals");
        expect('=');
        _formCount = number();
        if (_formCount == 0) fail();
        expect(';');
        expectWord("plural");
        expect('=');
        _root = conditional(0);
        if (peek() == ';') ++_at;
        skipBlanks();
        if (_at != _text.size()) fail();
        // The view points into the caller's bytes, which may be gone when the rule is used. `fail`
        // quotes it, so it is dropped last.
        _text = {};
    }

    std::size_t formCount() const { return _formCount; }

    /// A form that the rule gives outside the forms counts as the first, as gettext takes it.
    std::size_t formFor(std::uint64_t n) const {
        const std::uint64_t form = evaluate(_root, n);
        return form < _formCount ? form : 0;
    }

private:
    enum class Op {
        Count,
        Number,
        Not,
        Times,
        Divide,
        Modulo,
        Plus,
        Minus,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choose
    };
    // `a`, `b` and `c` are indices into `_nodes`, which stay good when the vector grows. Operands
    // are added before their operator, so they have lower indices and `evaluate` cannot run in
    // circles.
    struct Node {
        Op op;
        std::uint64_t value = 0;
        std::size_t a = 0, b = 0, c = 0;
    };
    /// A rule longer or deeper than any language needs is refused rather than followed down the stack.
    static constexpr int MAX_DEPTH = 64;
    // Bounds the recursion of `evaluate` too: a chain such as n+1+1+1 nests to the left without
    // adding to `depth`.
    static constexpr std::size_t MAX_NODES = 256;

    [[noreturn]] void fail() const {
        throw std::runtime_error("The catalogue's Plural-Forms cannot be read: " + std::string(_text));
    }
    void skipBlanks() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t'))
            ++_at;
    }
    char peek() {
        skipBlanks();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    bool accept(std::string_view token) {
        skipBlanks();
        if (!_text.substr(_at).starts_with(token)) return false;
        _at += token.size();
        return true;
    }
    void expect(char token) {
        if (!accept(std::string_view(&token, 1))) fail();
    }
    void expectWord(std::string_view word) {
        if (!accept(word)) fail();
    }
    std::uint64_t number() {
        skipBlanks();
        if (_at == _text.size() || _text[_at] < '0' || _text[_at] > '9') fail();
        std::uint64_t value = 0;
        for (; _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9'; ++_at) {
            // Leaves room for any next digit, so the sum cannot wrap. The limit is
            // 1844674407370955160, which means that the very top values, from 18446744073709551610
            // on, are refused as well.
            if (value > (UINT64_MAX - 9) / 10) fail();
            value = value * 10 + static_cast<std::uint64_t>(_text[_at] - '0');
        }
        return value;
    }
    std::size_t add(Node node) {
        if (_nodes.size() == MAX_NODES) fail();
        _nodes.push_back(node);
        return _nodes.size() - 1;
    }

    std::size_t conditional(int depth) {
        if (depth > MAX_DEPTH) fail();
        const std::size_t condition = binary(0, depth);
        if (!accept("?")) return condition;
        const std::size_t whenTrue = conditional(depth + 1);
        expect(':');
        const std::size_t whenFalse = conditional(depth + 1);
        return add({.op = Op::Choose, .a = condition, .b = whenTrue, .c = whenFalse});
    }

    /// The binary operators by level, loosest first, as C binds them.
    std::size_t binary(std::size_t level, int depth) {
        struct Operator {
            std::string_view token;
            Op op;
        };
        static const std::vector<std::vector<Operator>> LEVELS = {
            {{"||", Op::Or}},
            {{"&&", Op::And}},
            {{"==", Op::Equal}, {"!=", Op::NotEqual}},
            {{"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"<", Op::Less}, {">", Op::Greater}},
            {{"+", Op::Plus}, {"-", Op::Minus}},
            {{"*", Op::Times}, {"/", Op::Divide}, {"%", Op::Modulo}},
        };
        if (level == LEVELS.size()) return unary(depth);
        // Operands come from the next tighter level and the loop folds them to the left: 10-3-2
        // becomes (10-3)-2, which is 5. `depth` is passed on unchanged, since the levels end at
        // `unary`.
        std::size_t left = binary(level + 1, depth);
        for (bool found = true; found;) {
            found = false;
            for (const auto& [token, op] : LEVELS[level]) {
                // "!=" is no "!" and "=", nor is "<=" a "<".
                if (!accept(token)) continue;
                left = add({.op = op, .a = left, .b = binary(level + 1, depth)});
                found = true;
                break;
            }
        }
        return left;
    }

    std::size_t unary(int depth) {
        if (depth > MAX_DEPTH) fail();
        if (peek() == '!' && !_text.substr(_at).starts_with("!=")) {
            ++_at;
            return add({.op = Op::Not, .a = unary(depth + 1)});
        }
        if (accept("(")) {
            const std::size_t inner = conditional(depth + 1);
            expect(')');
            return inner;
        }
        if (accept("n")) return add({.op = Op::Count});
        return add({.op = Op::Number, .value = number()});
    }

    // Operands are evaluated on demand, so `And`, `Or` and `Choose` leave out what C leaves out.
    // For `n%10==1 && n%100!=11 ? 0 : 1`, a count of 21 gives remainders 1 and 21, hence form 0;
    // 11 gives 1 and 11, hence form 1.
    std::uint64_t evaluate(std::size_t at, std::uint64_t n) const {
        const Node& node = _nodes[at];
        const auto left = [&] { return evaluate(node.a, n); };
        const auto right = [&] { return evaluate(node.b, n); };
        switch (node.op) {
        case Op::Count: return n;
        case Op::Number: return node.value;
        case Op::Not: return !left();
        case Op::Times: return left() * right();
        case Op::Divide: {
            const std::uint64_t divisor = right();
            // Dividing by a zero from the file's rule would be undefined, so the result is 0
            // instead.
            return divisor == 0 ? 0 : left() / divisor;
        }
        case Op::Modulo: {
            const std::uint64_t divisor = right();
            return divisor == 0 ? 0 : left() % divisor;
        }
        case Op::Plus: return left() + right();
        case Op::Minus: return left() - right();
        case Op::Less: return left() < right();
        case Op::LessOrEqual: return left() <= right();
        case Op::Greater: return left() > right();
        case Op::GreaterOrEqual: return left() >= right();
        case Op::Equal: return left() == right();
        case Op::NotEqual: return left() != right();
        case Op::And: return left() && right();
        case Op::Or: return left() || right();
        case Op::Choose: return left() ? right() : evaluate(node.c, n);
        }
        return 0;
    }

    std::string_view _text;  // only while it is read
    std::size_t _at = 0;
    std::uint64_t _formCount = 0;
    std::vector<Node> _nodes;
    std::size_t _root = 0;
};

Catalogue::Catalogue() : _rule(std::make_shared<PluralRule>(ENGLISH_PLURALS)), _fraction(fractionRuleOf({}, 2)) {}

Catalogue::Catalogue(std::string_view moFile) {
    if (wordAt(moFile, 0) != MAGIC) throw std::runtime_error("Not a catalogue");
    // The translation of the empty id. The rules are built from it after the loop, when it has
    // been met; without one the defaults apply.
    std::string_view header;
    for (std::size_t i = 0; i < wordAt(moFile, COUNT_AT); ++i) {
        const std::string_view id = textOf(moFile, IDS_AT, i);
        const std::string_view translation = textOf(moFile, TRANSLATIONS_AT, i);
        if (id.empty()) {
            header = translation;
        } else if (const std::size_t separator = id.find(FORM_SEPARATOR); separator != std::string_view::npos) {
            // `emplace` keeps the first of duplicate ids. Empty plural forms are stored, and
            // `translatePlural` passes over them.
            _pluralEntries.emplace(id.substr(0, separator),
                                   PluralEntry{std::string(id.substr(separator + 1)), formsOf(translation)});
        } else if (!translation.empty()) {
            // Untranslated texts do not get here, so `translate` gives back their id.
            _entries.emplace(id, translation);
        }
    }
    _rule = std::make_shared<PluralRule>(headerField(header, PLURAL_FORMS, ENGLISH_PLURALS));
    _fraction = fractionRuleOf(header, _rule->formCount());
}

// The result views either this catalogue's map or the caller's `id`, and lasts no longer than that
// does.
std::string_view Catalogue::translate(std::string_view id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? id : found->second;
}

std::string_view Catalogue::translatePlural(std::string_view singular, std::string_view plural, double count) const {
    if (const auto found = _pluralEntries.find(singular); found != _pluralEntries.end()) {
        const std::vector<std::string>& forms = found->second.forms;
        // The file may hold fewer forms for a text than its header promises.
        if (const std::size_t form = pluralForm(count); form < forms.size() && !forms[form].empty()) return forms[form];
    }
    return std::fabs(count) == 1 ? singular : plural;
}

std::size_t Catalogue::pluralForm(double count) const {
    double magnitude = std::fabs(count);
    // Written with `!` so that NaN, which equals nothing, lands here too. Infinity equals its
    // floor and goes on as a whole count.
    if (!(magnitude == std::floor(magnitude))) {
        if (!_fraction.byWholePart) return _fraction.form;
        if (std::isnan(magnitude)) return _rule->formCount() - 1;  // no count at all: as many as there may be
        magnitude = std::floor(magnitude);
    }
    // The sign is gone and the cap of 1e18 fits 64 bits; without it the cast of a huge or infinite
    // count would be undefined. With "whole", -1.5 asks the rule for 1.
    return _rule->formFor(static_cast<std::uint64_t>(std::min(magnitude, LARGEST_COUNT)));
}

std::size_t Catalogue::pluralFormCount() const {
    return _rule->formCount();
}

}  // namespace ostrevan
