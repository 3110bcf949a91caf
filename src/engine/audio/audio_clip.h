// A sound of the asset package, as a value that is cheap to copy. As a field it is written as its address.
// The file is decoded when it is first needed. A short sound is then kept for the run; a long one, such as music, for
// as long as something holds its data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Decoder;
class Json;
struct SoundData;
template <class T>
class Async;

class AudioClip {
public:
    AudioClip() = default;
    /// An empty address gives no clip. So does one that is not in the package, with an error in the log.
    static AudioClip Load(std::string_view address);

    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AudioClip&) const = default;
    /// The file's name without folder and extension.
    std::string Name() const;

    /// In seconds; 0 for no clip. Like `Data`, it throws an error that names a malformed file. It reads only the
    /// file's header.
    float Length() const;
    /// Null for no clip. A long sound is decoded again after every holder of its data has let it go.
    std::shared_ptr<const SoundData> Data() const;
    /// A long sound, such as music, is decoded on a worker (`DataOnWorker`) rather than in a frame.
    bool IsLong() const;
    /// The data if it is at hand, else null: decodes nothing.
    std::shared_ptr<const SoundData> DecodedData() const;
    /// `Data`, decoded on a worker when it is not at hand.
    Async<std::shared_ptr<const SoundData>> DataOnWorker() const;

    void ReadFrom(const Json& json, Decoder& decoder);

private:
    std::string _path;
};

} // namespace Engine
