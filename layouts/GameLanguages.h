#pragma once

#include <string>
#include <vector>

// The languages the game ships, in the order of the options' list; each has a table
// "Localisation/<name>" among the assets.
namespace GameLanguages
{
std::vector<std::string> Names();
}
