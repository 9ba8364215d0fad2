#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine
{

// A text that should have been a JSON object but is not (or a field of the wrong kind). The message
// is in plain words, free of the JSON library's own tags. `Field` names the field at fault, when
// one is; `Offset` is the byte of the text where reading stopped, when it is known.
class JsonError : public std::runtime_error
{
public:
    static constexpr std::size_t NO_OFFSET = static_cast<std::size_t>(-1);

    explicit JsonError(const std::string& message, std::string field = {}, std::size_t offset = NO_OFFSET)
        : std::runtime_error(message), field(std::move(field)), offset(offset)
    {
    }

    const std::string& Field() const { return field; }
    std::size_t Offset() const { return offset; }

private:
    std::string field;
    std::size_t offset;
};

// Fills a plain record's public fields by name from a JSON object. The record lists its fields:
//     template <class Visitor> void VisitFields(Visitor& v) { v("star3", star3); ... }
// Absent keys leave their field untouched, unknown keys are ignored. A value must fit its field
// exactly: an int field takes a whole number within its range however it is written (1e3 and 12.0
// too, never true, 0.7 or 1e10), a float field a number a float can hold, a bool field true or
// false, a text field a string, an enum field a string its type names (read by
// `bool EnumFromText(std::string_view, Enum&)`, declared beside the enum). Anything else, or a text
// that is not one JSON object, throws JsonError naming the problem.
class JsonReader
{
public:
    template <class Record> static void FromJson(std::string_view text, Record& record)
    {
        const nlohmann::json object = ParseObject(text);
        FieldFiller filler{object};
        record.VisitFields(filler);
    }

    // Parses text into a JSON object or throws JsonError with the parser's complaint in words.
    static nlohmann::json ParseObject(std::string_view text);

    // The value of one field, or throws JsonError naming `key`. Exposed for readers that check
    // fields one by one.
    static int ReadInt(const char* key, const nlohmann::json& value);
    static float ReadFloat(const char* key, const nlohmann::json& value);
    static bool ReadBool(const char* key, const nlohmann::json& value);
    static std::string ReadString(const char* key, const nlohmann::json& value);

private:
    // "field "key" names nothing it can be: "name"".
    static std::string UnknownName(const char* key, const std::string& name);
    struct FieldFiller
    {
        const nlohmann::json& object;
        template <class Field> void operator()(const char* key, Field& field)
        {
            auto it = object.find(key);
            if (it == object.end() || it->is_null())
                return;
            if constexpr (std::is_same_v<Field, bool>)
                field = ReadBool(key, *it);
            else if constexpr (std::is_same_v<Field, int>)
                field = ReadInt(key, *it);
            else if constexpr (std::is_same_v<Field, float>)
                field = ReadFloat(key, *it);
            else if constexpr (std::is_enum_v<Field>)
            {
                const std::string name = ReadString(key, *it);
                if (!EnumFromText(name, field))
                    throw JsonError(UnknownName(key, name), key);
            }
            else
                field = ReadString(key, *it);
        }
    };
};

} // namespace engine
