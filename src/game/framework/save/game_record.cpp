/*
 * Turns a whole record into JSON text, and such text back into a record.
 */
#include "game/framework/save/game_record.h"

#include "engine/core/codec.h"

namespace Gaolwick {

std::string GameRecord::Serialize() const {
    std::string json;
    // A prison's record is some 40 KB.
    json.reserve(64 * 1024);
    // Appends to the string, so the space reserved above is what it fills.
    Engine::AppendJson(json, *this);
    return json;
}

GameRecord GameRecord::Parse(std::string_view json) {
    constexpr std::string_view kSource = "the record";
    const Engine::Json document = Engine::Json::Parse(json, kSource);
    return Engine::FromJson<GameRecord>(document, Engine::Decoder::Rules::Stored, kSource);
}

} // namespace Gaolwick
