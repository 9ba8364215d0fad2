/*
 * Picks the words by dynamic type, so classes derived from std::bad_alloc count as failed
 * allocations too.
 */
#include "engine/core/ErrorText.h"

#include <new>

namespace engine
{

std::string ErrorText::Of(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "not enough memory";
    return error.what();
}

} // namespace engine
