/*
 * Offers two separate sources: a Mersenne Twister that repeats its sequence for the same seed, and
 * OpenSSL's generator for secrets. All of the first one's methods draw through `next`.
 */
#include "platform/runtime/PlainRandom.h"

#include "platform/runtime/Runtime.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

#include <openssl/rand.h>

namespace ostrevan {

struct PlainRandom::Engine : std::mt19937_64 {};

PlainRandom::PlainRandom(std::uint64_t seed) : _engine(std::make_unique<Engine>()) {
    _engine->seed(seed);
}

// Defined here because deleting the engine needs its full type.
PlainRandom::~PlainRandom() = default;

double PlainRandom::next() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53. All 64 bits could round up to 1.
    return static_cast<double>((*_engine)() >> 11) * 0x1p-53;
}

double PlainRandom::real(double min, double max) {
    return min + next() * (max - min);
}

int PlainRandom::integer(int min, int max) {
    if (max <= min) return min;
    // The span is taken as a double, since `max - min` could overflow an int. From 3 to 7, a draw
    // of 0.99 gives 3 + 3 = 6.
    return static_cast<int>(min + std::floor(next() * (static_cast<double>(max) - min)));
}

bool PlainRandom::chance(double probability) {
    return next() < probability;
}

PlainRandom& plainRandom() {
    return Runtime::current().random();
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The secure random source failed");
    return bytes;
}

std::uint64_t secureRandomBelow(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Draws from the last, incomplete run of `bound` values would favour small results.
    constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t draw = 0;
    do {
        std::memcpy(&draw, secureRandomBytes(sizeof draw).data(), sizeof draw);
    } while (draw >= MAX - MAX % bound);
    // For a bound of 10, `MAX % bound` is 5, so the topmost draws are thrown away and each
    // remainder is equally likely.
    return draw % bound;
}

}  // namespace ostrevan
