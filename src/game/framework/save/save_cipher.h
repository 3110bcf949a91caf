// The cipher of the save files: AES-256 in ECB mode with PKCS7 padding, written as one line of Base64.
// It keeps casual eyes and editors out of a save; it is no protection against someone who has the program.
#pragma once

#include <string>
#include <string_view>

namespace Gaolwick::IOUtils {

// Encrypts with the build's key. Empty text stays empty.
std::string RijndaelEncrypt(std::string_view text);

// The reverse. Blanks and line breaks in the Base64 are ignored. Throws when the text is not a whole cipher text.
std::string RijndaelDecrypt(std::string_view base64);

} // namespace Gaolwick::IOUtils
