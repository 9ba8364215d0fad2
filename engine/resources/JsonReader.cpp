#include "engine/resources/JsonReader.h"

namespace engine
{

nlohmann::json JsonReader::ParseObject(std::string_view text)
{
    nlohmann::json parsed;
    try
    {
        parsed = nlohmann::json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw JsonError(std::string("not valid JSON: ") + error.what());
    }
    if (!parsed.is_object())
        throw JsonError("expected a JSON object");
    return parsed;
}

} // namespace engine
