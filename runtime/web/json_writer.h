#pragma once
// A small JSON writer for the descriptions the binding sends its page: objects,
// arrays, numbers, booleans and UTF-8 strings, commas placed by the writer.
#include <string>
#include <string_view>

namespace kestrav::web {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    template <class T>
    JsonWriter& field(std::string_view name, const T& v) { return key(name).value(v); }
    const std::string& str() const { return out_; }

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

}  // namespace kestrav::web
