/*
 * Reads a sound's length from its file and derives its name from the path.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundReader.h"

namespace ostrevan {

SoundPtr Sound::load(const std::string& path) {
    const SoundReader reader(path);
    return reader.seconds() > 0 ? std::make_shared<Sound>(path, reader.seconds()) : nullptr;
}

std::string Sound::name() const {
    // Without a slash, `npos` + 1 wraps to 0 and keeps the whole path.
    const std::string file = _path.substr(_path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace ostrevan
