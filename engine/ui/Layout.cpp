/*
 * Keeps a portrait rule and an optional landscape one, and raises a counter shared by every layout
 * whenever a rule is given, so a caller can compare counts instead of rules.
 */
#include "engine/ui/Layout.h"

namespace engine
{

std::uint64_t Layout::changes = 0;

Layout::Layout(Place everywhere, Arrangement arrangement) : portrait{everywhere, arrangement}
{
    ++changes;
}

Layout& Layout::Portrait(Place place, Arrangement arrangement)
{
    portrait = {place, arrangement};
    ++changes;
    return *this;
}

Layout& Layout::Landscape(Place place, Arrangement arrangement)
{
    landscape = Rule{place, arrangement};
    ++changes;
    return *this;
}

const Layout::Rule& Layout::For(Shape shape) const
{
    return shape == Shape::Landscape && landscape ? *landscape : portrait;
}

} // namespace engine
