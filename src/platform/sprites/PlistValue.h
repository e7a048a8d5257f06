// The XML property lists that texture packers write beside their atlases: a tree of
// dictionaries, arrays, strings, numbers and booleans.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PlistValue {
public:
    enum class Type { STRING, INTEGER, REAL, BOOLEAN, DICTIONARY, ARRAY };

    // The root of a property list document, or std::nullopt with *error set to a one-line reason.
    static std::optional<PlistValue> parse(std::string_view xml, std::string* error);

    static PlistValue makeString(std::string text, Type type = Type::STRING);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeDictionary() { return PlistValue(Type::DICTIONARY); }
    static PlistValue makeArray() { return PlistValue(Type::ARRAY); }

    Type getType() const { return type_; }
    bool isDictionary() const { return type_ == Type::DICTIONARY; }
    bool isArray() const { return type_ == Type::ARRAY; }
    // Strings and numbers as written; booleans as "true" or "false".
    const std::string& asString() const { return text_; }
    // Numbers, and strings that hold a number; `fallback` for anything else.
    double asNumber(double fallback = 0) const;
    // Booleans, and numbers (non-zero is true); `fallback` for anything else.
    bool asBool(bool fallback = false) const;

    // Dictionaries keep their keys in file order.
    const PlistValue* find(std::string_view key) const;
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<PlistValue>& values() const { return values_; }  // of a dictionary or array
    void add(std::string key, PlistValue value);                       // to a dictionary
    void add(PlistValue value);                                        // to an array

private:
    explicit PlistValue(Type type) : type_(type) {}

    Type type_;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<PlistValue> values_;
};

}  // namespace platform
