/*
 * Draws a position from the plain random source; `count` has to be above 0.
 */
#include "core/utils/Search.h"

#include "platform/runtime/PlainRandom.h"

namespace ostrevan {

std::size_t Search::randomPosition(std::size_t count) {
    return static_cast<std::size_t>(plainRandom().integer(0, static_cast<int>(count)));
}

}  // namespace ostrevan
