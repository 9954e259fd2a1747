#pragma once

#include <memory>
#include <string>

namespace ostrevan {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// An effect or a piece of music. It only knows its file; decoding is the output's business.
class Sound {
public:
    /// Reads the head of an Ogg or WAV file; null when there is no such sound.
    static SoundPtr load(const std::string& path);

    /// A sound whose file is missing plays as silence of that length.
    Sound(std::string path, double seconds) : _path(std::move(path)), _seconds(seconds) {}

    const std::string& path() const { return _path; }
    /// The file's name without folder and extension.
    std::string name() const;
    double seconds() const { return _seconds; }

private:
    std::string _path;
    double _seconds;
};

}  // namespace ostrevan
