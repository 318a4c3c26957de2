/*
 * Any RuntimeError from parsing or rounding becomes nullopt, so a bad answer is simply wrong.
 */
#include "screens/answer.h"

#include "runtime/core/conversions.h"

namespace kestrav {

std::optional<Integer> ReadAnswer(const Text& typed) {
    try {
        return RoundToInteger(ParseNumber(typed));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace kestrav
