#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine
{

// A text that should have been a JSON object but is not (or a field of the wrong kind).
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Fills a plain record's public fields by name from a JSON object. The record lists its fields:
//     template <class Visitor> void VisitFields(Visitor& v) { v("star3", star3); ... }
// Absent keys leave their field untouched, unknown keys are ignored, a value of the wrong kind
// or a text that is not one JSON object throws JsonError naming the problem.
class JsonReader
{
public:
    template <class Record> static void FromJson(std::string_view text, Record& record)
    {
        const nlohmann::json object = ParseObject(text);
        FieldFiller filler{object};
        record.VisitFields(filler);
    }

    // Parses text into a JSON object or throws JsonError with the parser's message.
    static nlohmann::json ParseObject(std::string_view text);

private:
    struct FieldFiller
    {
        const nlohmann::json& object;
        template <class Field> void operator()(const char* key, Field& field)
        {
            auto it = object.find(key);
            if (it == object.end() || it->is_null())
                return;
            if (!it->is_number() && !it->is_boolean() && !it->is_string())
                throw JsonError(std::string("field \"") + key + "\" has a value of the wrong kind");
            try
            {
                field = it->template get<Field>();
            }
            catch (const nlohmann::json::exception&)
            {
                throw JsonError(std::string("field \"") + key + "\" has a value of the wrong kind");
            }
        }
    };
};

} // namespace engine
