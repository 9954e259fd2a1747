/*
 * Turns the formula names found in ancient and outsider rows into functions of a level. A lookup
 * tries the shared linear factors first, then the table of its own kind, and otherwise returns a
 * function that throws. The tables are constants that last for the whole run, so the returned
 * functions may keep pointers into them. Ancients calculate in BigNumber and may take two
 * parameters; outsiders calculate in double and take none. Two of the ancient formulas also read
 * the current user's outsiders on each call, so their result can change while the level does not.
 */
#include "models/ancients/LevelFormulas.h"

#include "models/UserData.h"
#include "models/ancients/Outsiders.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ostrevan {
namespace {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

// The result points into the table itself, so it stays valid only as long as the table does; null
// means that the name is not there.
template <class T, std::size_t N>
const T* find(const Named<T> (&table)[N], std::string_view name) {
    const auto row = std::ranges::find(table, name, &Named<T>::name);
    return row == std::end(table) ? nullptr : &row->value;
}

// The throw waits until the formula is called, so a row with an unknown name can still be
// resolved. The message is built here because the name is only a view and may be gone by then.
template <class Number>
std::function<Number(Number)> unknownFormula(std::string_view name) {
    return
        [message = "Unknown level formula '" + std::string(name) + "'"](Number) -> Number { throw GameError(message); };
}

constexpr Named<double> LINEAR_FACTORS[] = {
    {"linear01", 0.01}, {"linear05", 0.05}, {"linear0_10", 0.1}, {"linear0_125", 0.125}, {"linear0_25", 0.25},
    {"linear1", 1},     {"linear2", 2},     {"linear3", 3},      {"linear5", 5},         {"linear10", 10},
    {"linear11", 11},   {"linear15", 15},   {"linear20", 20},    {"linear25", 25},       {"linear30", 30},
    {"linear35", 35},   {"linear40", 40},   {"linear45", 45},    {"linear50", 50},       {"linear100", 100},
};

/// One straight piece of a curve that flattens as the levels rise: `start` at level `origin`, up to level `end`.
struct Stretch {
    double end, origin, start, slope;
};

// Each piece starts at the value where the one before it ends, for example 0 + 5 * 20 = 100 at
// level 20. Level 50 gives 180 + 3 * 10 = 210. A changed slope therefore shifts every later start.
constexpr Stretch ORLENTH_CURVE[] = {
    {20, 0, 0, 5}, {40, 20, 100, 4}, {60, 40, 180, 3}, {80, 60, 240, 2}, {INFINITE, 80, 280, 1},
};

// From the second piece on, the origin is one level below the first level the piece covers. Level
// 9 gives 9 * 25 = 225, and level 10 already earns the next slope: 225 + 24 * 1 = 249.
constexpr Stretch DERN_AND_QUO_CURVE[] = {
    {10, 0, 0, 25},     {20, 9, 225, 24},    {30, 19, 465, 23},        {40, 29, 695, 22},
    {50, 39, 915, 21},  {60, 49, 1125, 20},  {70, 59, 1325, 19},       {80, 69, 1515, 18},
    {90, 79, 1695, 17}, {100, 89, 1865, 16}, {INFINITE, 99, 2025, 15},
};

// The search leaves out the last piece, and its end is that very piece, so there is always one to
// return, even for an infinite level. A level equal to an end belongs to the next piece.
const Stretch& stretchAt(std::span<const Stretch> curve, double level) {
    return *std::find_if(curve.begin(), curve.end() - 1, [&](const Stretch& stretch) { return level < stretch.end; });
}

double along(std::span<const Stretch> curve, double level) {
    const Stretch& stretch = stretchAt(curve, level);
    return stretch.start + stretch.slope * (level - stretch.origin);
}

// The double only picks the piece; the sum itself stays in BigNumber.
BigNumber along(std::span<const Stretch> curve, BigNumber level) {
    const Stretch& stretch = stretchAt(curve, level.numberValue());
    return level.addN(-stretch.origin).multiplyN(stretch.slope).addN(stretch.start);
}

// The two branches meet at level 20: 20 to the power 1.5 rounds to 89, the constant of the second.
// From there the cube takes over, so level 25 gives 89 + 125 = 214.
double quadraticOrlenth(double level) {
    return level < 20 ? roundHalfUp(std::pow(level, 1.5)) : 89 + roundHalfUp(std::pow(level - 20, 3));
}

struct Params {
    double a = NOT_A_NUMBER;
    double b = NOT_A_NUMBER;
};

// A missing second number stays NOT_A_NUMBER, and pieces after the second are ignored. Reading the
// front relies on split returning at least one piece, even for the empty default.
Params parseParams(std::string_view text) {
    const auto pieces = split(text, ',');
    return {leadingNumber(pieces.front()), pieces.size() > 1 ? leadingNumber(pieces[1]) : NOT_A_NUMBER};
}

// Approximates the sum of k to the power 1.5 for k from 1 to the level without a loop, and rounds
// up once at the end. Level 4 makes y 5, and 22.361 - 5.590 + 0.280 is about 17.05, so the result
// is 18; adding the four terms gives about 17.02.
BigNumber polynomial1_5PartialSum(BigNumber level, Params) {
    const BigNumber y = level.addN(1);
    const BigNumber root = y.sqrt();
    const BigNumber rootCubed = y.multiply(root);
    return rootCubed.multiply(y)
        .multiplyN(0.4)
        .subtract(rootCubed.multiplyN(0.5))
        .add(root.multiplyN(0.125))
        .subtract(BigNumber(0.00052).divide(rootCubed))
        .ceil();
}

// The level is the index: 1 gives 50 and 4 gives 4,000. The clamp keeps the index inside the
// table, so levels above 11 stay at 800 million and negative ones give 0.
BigNumber ascendGoldAmount(BigNumber level, Params) {
    static constexpr std::array<double, 12> GOLD = {0, 50, 250, 1e3, 4e3, 2e4, 1e5, 4e5, 2.5e6, 1.5e7, 1e8, 8e8};
    return GOLD[std::clamp<int>(wholeLevel(level), 0, GOLD.size() - 1)];
}

// With the outsider at 50 percent, level 30 gives 140 * 1.5 = 210. The outsider formula of the
// same name returns the bare curve.
BigNumber orlenthRewards(BigNumber level, Params) {
    return along(ORLENTH_CURVE, level).multiplyN(1 + currentUser().outsiders->orlenthPercent() / 100);
}

BigNumber dernAndQuo(BigNumber level, Params) {
    return along(DERN_AND_QUO_CURVE, level).multiplyN(1 + currentUser().outsiders->idleBonus() / 100);
}

// A PartialSum entry adds up its twin from level 1 to x, so a range of levels costs the difference
// of two sums. With a factor of 1, linearPartialSum gives 10 at level 4. exponentialPartialSum
// ignores the parameters and sums powers of 2: level 3 gives 16 - 2 = 14.
constexpr Named<BigNumber (*)(BigNumber, Params)> ANCIENT_FORMULAS[] = {
    {"one", [](BigNumber, Params) { return BigNumber(1); }},
    {"onePartialSum", [](BigNumber x, Params) { return x; }},
    {"linear", [](BigNumber x, Params p) { return x.multiplyN(p.a); }},
    {"linearPartialSum", [](BigNumber x, Params p) { return x.multiply(x.addN(1)).divideN(2).multiplyN(p.a); }},
    {"linearEzPz", [](BigNumber x, Params) { return x.divideN(3).ceil(); }},
    {"exponential", [](BigNumber x, Params p) { return BigNumber(p.a).pow(wholeLevel(x)); }},
    {"exponentialPartialSum", [](BigNumber x, Params) { return BigNumber(2).pow(wholeLevel(x.addN(1))).addN(-2); }},
    {"diminishingReturns",
     [](BigNumber x, Params p) { return BigNumber(p.a * (1 - std::exp(p.b * x.numberValue()))); }},
    {"quadratic", [](BigNumber x, Params) { return x.multiply(x); }},
    {"quadraticPartialSum",
     [](BigNumber x, Params) { return x.multiply(x.addN(1)).multiply(x.multiplyN(2).addN(1)).divideN(6); }},
    {"polynomial1_5", [](BigNumber x, Params) { return x.multiply(x.sqrt()).ceil(); }},
    {"polynomial1_5PartialSum", polynomial1_5PartialSum},
    {"cubic", [](BigNumber x, Params) { return x.pow(3); }},
    {"orlenthRewards", orlenthRewards},
    {"dernAndQuo", dernAndQuo},
    {"quadraticOrlenth", [](BigNumber x, Params) { return BigNumber(quadraticOrlenth(x.numberValue())); }},
    {"ascendGoldAmount", ascendGoldAmount},
    {"ascendGoldCost", [](BigNumber x, Params) { return x; }},
};

// Names shared with the ancients need not mean the same curve, so a change in one table does not
// carry over to the other. percent5 compounds instead of adding: level 2 gives (1 - 0.9025) * 100
// = 9.75, and it approaches 100.
constexpr Named<double (*)(double)> OUTSIDER_FORMULAS[] = {
    {"one", [](double) { return 1.0; }},
    {"linearEzPz", [](double x) { return std::ceil(x / 3); }},
    {"linear10th", [](double x) { return std::ceil(x * 0.1); }},
    {"ulvarethValue", [](double x) { return 50 * (1 - std::exp(-0.0025 * x)); }},
    {"percent5", [](double x) { return (1 - std::pow(0.95, x)) * 100; }},
    {"quadratic", [](double x) { return roundHalfUp(std::pow(x, 1.5)); }},  // gentler than the ancients' namesake
    {"cubic", [](double x) { return roundHalfUp(std::pow(x, 3)); }},
    {"orlenthRewards", [](double x) { return along(ORLENTH_CURVE, x); }},
    {"dernAndQuo", [](double x) { return along(DERN_AND_QUO_CURVE, x); }},
    {"quadraticOrlenth", quadraticOrlenth},
};

}  // namespace

// The result is held within the int range, so a huge level cannot overflow. With the dust added,
// 114.9999999 counts as 115 while 114.5 stays 114.
int wholeLevel(BigNumber level) {
    constexpr double DUST = 1e-6;
    return clampToInt32(level.numberValue() + DUST);
}

// The parameters are parsed once and stored in the function, so neither view has to outlive this
// call. A name with a built-in factor, such as linear5, ignores them.
AncientFormula ancientFormula(std::string_view name, std::string_view params) {
    if (const double* factor = find(LINEAR_FACTORS, name))
        return [factor](BigNumber level) { return level.multiplyN(*factor); };
    if (const auto* formula = find(ANCIENT_FORMULAS, name))
        return [formula, numbers = parseParams(params)](BigNumber level) { return (*formula)(level, numbers); };
    return unknownFormula<BigNumber>(name);
}

OutsiderFormula outsiderFormula(std::string_view name) {
    if (const double* factor = find(LINEAR_FACTORS, name)) return [factor](double level) { return level * *factor; };
    if (const auto* formula = find(OUTSIDER_FORMULAS, name)) return *formula;
    return unknownFormula<double>(name);
}

}  // namespace ostrevan
