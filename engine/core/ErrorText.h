#pragma once

#include <exception>
#include <string>

namespace engine
{

// Words for an exception that reached the edge of a build or a command: its own message, except
// for a failed allocation, whose message ("std::bad_alloc") says nothing a reader could act on.
class ErrorText
{
public:
    static std::string Of(const std::exception& error);
};

} // namespace engine
