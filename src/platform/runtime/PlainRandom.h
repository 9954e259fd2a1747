#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ostrevan {

/// Chance for everything that need not repeat after a reload. The game's source is `plainRandom()`.
class PlainRandom {
public:
    explicit PlainRandom(std::uint64_t seed);
    ~PlainRandom();

    /// Uniform in [0, 1).
    double next();
    /// Uniform in [min, max).
    double real(double min, double max);
    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int integer(int min, int max);
    bool chance(double probability = 0.5);

    /// One element of a list that is not empty.
    template <typename List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(integer(0, static_cast<int>(std::size(list))))];
    }

private:
    struct Engine;
    std::unique_ptr<Engine> _engine;
};

/// The current runtime's source.
PlainRandom& plainRandom();

/// Bytes fit for passwords and salts. Needs no runtime, and may be called from any thread.
std::string secureRandomBytes(std::size_t count);
/// Uniform from 0 up to but not including `bound`, from the same source.
std::uint64_t secureRandomBelow(std::uint64_t bound);

}  // namespace ostrevan
