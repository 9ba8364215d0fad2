#include "engine/resources/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine
{

namespace
{

// The library prefixes its messages with a tag ("[json.exception.parse_error.101]") and a place in
// its own terms ("parse error at line 1, column 5: "); callers name the place themselves.
std::string PlainMessage(const char* what)
{
    std::string text = what;
    if (!text.empty() && text.front() == '[')
        if (auto close = text.find("] "); close != std::string::npos)
            text.erase(0, close + 2);
    if (text.rfind("parse error", 0) == 0)
        if (auto colon = text.find(": "); colon != std::string::npos)
            text.erase(0, colon + 2);
    return text;
}

// A short sample of a value for a message.
std::string Shown(const nlohmann::json& value)
{
    // The replace handler keeps dump from throwing on invalid UTF-8, which would hide the error
    // being reported.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // 37 characters and three dots keep a long sample at 40.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

std::string Quoted(const char* key)
{
    return std::string("\"") + key + "\"";
}

} // namespace

nlohmann::json JsonReader::ParseObject(std::string_view text)
{
    nlohmann::json parsed;
    try
    {
        parsed = nlohmann::json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The byte the parser reports is one past the character it stopped at.
        const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
        throw JsonError("not valid JSON: " + PlainMessage(error.what()), {}, at);
    }
    catch (const nlohmann::json::exception& error)
    {
        // Numbers beyond a double ("1e400") end up here; point at the number when it can be found.
        std::string message = PlainMessage(error.what());
        std::size_t at = JsonError::NO_OFFSET;
        // The library quotes the number in its message; the text between the first and last quote
        // is searched for in the input, and the offset stays unknown if it is not there.
        if (auto open = message.find('\''), close = message.rfind('\'');
            open != std::string::npos && close > open + 1)
            if (auto found = text.find(message.substr(open + 1, close - open - 1)); found != text.npos)
                at = found;
        throw JsonError("not valid JSON: " + message, {}, at);
    }
    if (!parsed.is_object())
        throw JsonError("expected a JSON object", {}, 0);
    return parsed;
}

int JsonReader::ReadInt(const char* key, const nlohmann::json& value)
{
    constexpr std::int64_t LOW = std::numeric_limits<int>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<int>::max();
    if (value.is_number_unsigned())
    {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGH))
            return static_cast<int>(value.get<std::uint64_t>());
    }
    else if (value.is_number_integer())
    {
        const auto number = value.get<std::int64_t>();
        if (number >= LOW && number <= HIGH)
            return static_cast<int>(number);
    }
    else if (!value.is_number_float() || value.get<double>() != std::floor(value.get<double>()))
        throw JsonError("field " + Quoted(key) + " must be a whole number, not " + Shown(value), key);
    // JSON reads "1e3" as a fraction; with nothing after the point it is a whole number all the same.
    else if (const double number = value.get<double>();
             number >= static_cast<double>(LOW) && number <= static_cast<double>(HIGH))
        return static_cast<int>(number);
    throw JsonError("field " + Quoted(key) + " is too large a number: " + Shown(value), key);
}

float JsonReader::ReadFloat(const char* key, const nlohmann::json& value)
{
    if (!value.is_number())
        throw JsonError("field " + Quoted(key) + " must be a number, not " + Shown(value), key);
    const double number = value.get<double>();
    // 1e39 is finite as a double but beyond a float, and converting it would be undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        throw JsonError("field " + Quoted(key) + " is too large a number: " + Shown(value), key);
    return static_cast<float>(number);
}

bool JsonReader::ReadBool(const char* key, const nlohmann::json& value)
{
    if (!value.is_boolean())
        throw JsonError("field " + Quoted(key) + " must be true or false, not " + Shown(value), key);
    return value.get<bool>();
}

std::string JsonReader::ReadString(const char* key, const nlohmann::json& value)
{
    if (!value.is_string())
        throw JsonError("field " + Quoted(key) + " must be a text in quotes, not " + Shown(value), key);
    return value.get<std::string>();
}

std::string JsonReader::UnknownName(const char* key, const std::string& name)
{
    return "field " + Quoted(key) + " names nothing it can be: " + Shown(nlohmann::json(name));
}

} // namespace engine
