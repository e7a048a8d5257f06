// Small shared routines of the framework: the one-byte scrambles of stored values and save files,
// their Base64 text form, and a bounded random integer.
#pragma once

#include <string>
#include <string_view>

namespace korvanel {

class TivUtility {
public:
    // Byte i is XORed with (i + key) mod 127 and the result is Base64 text; the store uses it.
    static std::string simpleEncrypt(std::string_view text, char key);
    static std::string simpleDecrypt(std::string_view text, char key);
    // The same with modulus 255, for the scrambled save files.
    static std::string simpleEncrypt255(std::string_view text, char key);
    static std::string simpleDecrypt255(std::string_view text, char key);

    // RFC 4648 standard alphabet with padding, no line breaks.
    static std::string base64Encode(std::string_view bytes);
    // Stops at the first character outside the alphabet (padding and line breaks included).
    static std::string base64Decode(std::string_view text);

    // A number between a and b, both included, in either order, from the game's random generator.
    static int randomNumber(int a, int b);
};

}  // namespace korvanel
