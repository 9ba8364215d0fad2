#pragma once

#include <string>

namespace engine
{

// A shared library opened while the game runs rather than when it starts, so that a run that never
// needs it never pays for loading it and all it depends on: the headless commands draw no text,
// and only a few runs take a screenshot. The library stays loaded for the rest of the process.
class DynamicLibrary
{
public:
    // Opens `file` (a library's file name, for example "libSDL2_ttf-2.0.so.0").
    explicit DynamicLibrary(const char* file);

    bool IsOpen() const { return handle != nullptr; }
    // Why the library or the last function asked for could not be found.
    const std::string& Error() const { return error; }

    // Sets `function` to the library's function called `name`; false (and Error set) when there is
    // none.
    template <typename Function> bool Find(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(Address(name));
        return function != nullptr;
    }

private:
    void* Address(const char* name);

    void* handle = nullptr;
    std::string error;
};

} // namespace engine
