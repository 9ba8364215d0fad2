#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <string>

namespace engine
{

// All pictures of a run, by name. Filled once at start-up; a missing name gives nothing.
class PictureLibrary
{
public:
    void Add(Picture picture);
    PictureRef Find(const std::string& name) const;
    const std::map<std::string, PictureRef>& All() const { return pictures; }

private:
    std::map<std::string, PictureRef> pictures;
};

} // namespace engine
