// Reading XML property lists with pugixml.
#include "platform/sprites/PlistValue.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Property lists nest only a few levels deep; a deeper document is damaged or hostile.
constexpr int kMaxDepth = 64;

// Declared ahead because dictionaries and arrays recurse: readDictionary calls readNode for each
// value, and readNode calls readDictionary for a nested dictionary.
std::optional<PlistValue> readNode(const pugi::xml_node& node, int depth, std::string* error);

void setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

// Reads the children as alternating key and value elements. The first bad entry abandons the whole
// dictionary, so a caller never gets a partly filled one.
std::optional<PlistValue> readDictionary(const pugi::xml_node& node, int depth, std::string* error)
{
    PlistValue dictionary = PlistValue::makeDictionary();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Comments and other non-element nodes may stand between entries.
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            setError(error, std::string("<") + child.name() + "> in a dictionary where a <key> belongs");
            return std::nullopt;
        }
        std::string key = child.child_value();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        // Another key where the value belongs means the value was left out:
        // <key>a</key><key>b</key> reports that 'a' has no value.
        if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) {
            setError(error, "key '" + key + "' has no value");
            return std::nullopt;
        }
        auto value = readNode(valueNode, depth + 1, error);
        if (!value) return std::nullopt;
        dictionary.add(std::move(key), std::move(*value));
        // Moves on to the value just read, so that the loop's own step goes past it; otherwise the
        // value would be taken for the next key.
        child = valueNode;
    }
    return dictionary;
}

std::optional<PlistValue> readNode(const pugi::xml_node& node, int depth, std::string* error)
{
    // The root is at depth 0 and each container adds one, so depth 64 is still read and 65 is
    // refused. This bounds the recursion and with it the stack used.
    if (depth > kMaxDepth) {
        setError(error, "property list nests too deeply");
        return std::nullopt;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDictionary(node, depth, error);
    if (std::strcmp(name, "array") == 0) {
        PlistValue array = PlistValue::makeArray();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            auto value = readNode(child, depth + 1, error);
            if (!value) return std::nullopt;
            array.add(std::move(*value));
        }
        return array;
    }
    if (std::strcmp(name, "true") == 0) return PlistValue::makeBoolean(true);
    if (std::strcmp(name, "false") == 0) return PlistValue::makeBoolean(false);
    if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        std::string text = node.child_value();
        char* end = nullptr;
        // Only the end position matters here: the number is checked but stored as text, and
        // asNumber converts it later. "12abc" stops at 'a' and is refused, while "12" followed by
        // a space passes.
        std::strtod(text.c_str(), &end);
        if (text.empty() || (end && *end != '\0' && !std::isspace(static_cast<unsigned char>(*end)))) {
            setError(error, std::string("<") + name + "> '" + text + "' is not a number");
            return std::nullopt;
        }
        // Only "integer" and "real" reach this line, so the first letter tells them apart.
        return PlistValue::makeString(text, name[0] == 'i' ? PlistValue::Type::INTEGER : PlistValue::Type::REAL);
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        // Dates and data are kept as their raw text with type STRING; nothing is decoded.
        return PlistValue::makeString(node.child_value());
    }
    setError(error, std::string("unknown property list element <") + name + ">");
    return std::nullopt;
}

}  // namespace

PlistValue PlistValue::makeString(std::string text, Type type)
{
    PlistValue value(type);
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::makeBoolean(bool flag)
{
    PlistValue value(Type::BOOLEAN);
    value.text_ = flag ? "true" : "false";
    return value;
}

double PlistValue::asNumber(double fallback) const
{
    if (type_ == Type::BOOLEAN) return text_ == "true" ? 1 : 0;
    // Containers carry no text of their own, so they take the fallback along with empty strings.
    if (type_ == Type::DICTIONARY || type_ == Type::ARRAY || text_.empty()) return fallback;
    char* end = nullptr;
    double number = std::strtod(text_.c_str(), &end);
    // An unmoved end pointer means no number was found: "abc" gives the fallback, while "12abc"
    // gives 12.
    return end == text_.c_str() ? fallback : number;
}

bool PlistValue::asBool(bool fallback) const
{
    if (type_ == Type::BOOLEAN) return text_ == "true";
    if (type_ == Type::INTEGER || type_ == Type::REAL) return asNumber() != 0;
    if (type_ == Type::STRING) {
        // The spelling must match exactly; a string such as "yes" or "1" gets the fallback.
        if (text_ == "true" || text_ == "YES") return true;
        if (text_ == "false" || text_ == "NO") return false;
    }
    return fallback;
}

// Searches in file order, so the first of two equal keys wins. The pointer refers into values_,
// and a later add may move the elements and leave it dangling. An array has no keys and gives
// null.
const PlistValue* PlistValue::find(std::string_view key) const
{
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return &values_[i];
    }
    return nullptr;
}

void PlistValue::add(std::string key, PlistValue value)
{
    // keys_ and values_ grow together, because find uses the index of a key to pick its value.
    keys_.push_back(std::move(key));
    values_.push_back(std::move(value));
}

// Adds no key, so using it on a dictionary would break the pairing of keys_ and values_ by index.
void PlistValue::add(PlistValue value) { values_.push_back(std::move(value)); }

std::optional<PlistValue> PlistValue::parse(std::string_view xml, std::string* error)
{
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        setError(error, std::string("not a readable property list: ") + result.description() + " at byte " +
                            std::to_string(result.offset));
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    // The plist wrapper is optional: a document whose root is already a dict or another value
    // element is read directly.
    if (std::strcmp(root.name(), "plist") == 0) {
        root = root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
        if (!root) {
            setError(error, "property list is empty");
            return std::nullopt;
        }
    }
    return readNode(root, 0, error);
}

}  // namespace platform
