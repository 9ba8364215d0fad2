/*
 * Keeps shared pictures by name: adding a name again replaces its entry, and an unknown name finds
 * null.
 */
#include "engine/render/PictureLibrary.h"

namespace engine
{

void PictureLibrary::Add(Picture picture)
{
    // Copied first, as the picture is moved from next.
    auto name = picture.name;
    pictures[name] = std::make_shared<const Picture>(std::move(picture));
}

PictureRef PictureLibrary::Find(const std::string& name) const
{
    auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : it->second;
}

} // namespace engine
