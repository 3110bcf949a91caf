/*
 * Saving runs the text through Transform and then ToBase64; loading runs FromBase64 and then
 * Transform in the other direction. Both directions share one Transform, and a failed cipher or
 * decoding step leaves as a std::runtime_error. Nothing is kept between calls, since each one
 * makes its own cipher context.
 */
#include "game/framework/save/save_cipher.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace Gaolwick::IOUtils {
namespace {

constexpr std::string_view kKey = GAOLWICK_SAVE_KEY;
static_assert(kKey.size() == 32, "GAOLWICK_SAVE_KEY must be 32 characters: its bytes are the 256-bit key");

constexpr size_t kBlockSize = 16;

// Passed as the last argument of EVP_CipherInit_ex, where 1 encrypts and 0 decrypts, so the values
// must stay as they are.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Transform(std::string_view input, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text become 32, within
    // the 36 set aside here.
    std::string output(input.size() + kBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    const bool done =
        context && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(kKey), nullptr, int(direction)) &&
        EVP_CipherUpdate(context.get(), Bytes(output), &bodySize, Bytes(input), int(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Bytes(output) + bodySize, &tailSize);
    if (!done)
        throw std::runtime_error(direction == Direction::Encrypt
                                     ? "the text cannot be encrypted"
                                     : "the cipher text is cut short, damaged or made with another key");
    output.resize(bodySize + tailSize);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock ends its output with a zero byte, hence the + 1: 32 bytes give 44 characters
    // and need room for 45. The resize then drops that byte.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 || EVP_DecodeBlock(Bytes(bytes), Bytes(digits), int(digits.size())) < 0)
        throw std::runtime_error("the text is not Base64");

    // The decoder turns each padding sign into a zero byte, which is no part of the data.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // For example, 44 digits ending in one padding sign decode to 33 bytes, of which 32 are data.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace

std::string RijndaelEncrypt(std::string_view text) {
    return text.empty() ? std::string() : ToBase64(Transform(text, Direction::Encrypt));
}

std::string RijndaelDecrypt(std::string_view base64) {
    return base64.empty() ? std::string() : Transform(FromBase64(base64), Direction::Decrypt);
}

} // namespace Gaolwick::IOUtils
