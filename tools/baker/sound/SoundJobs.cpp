/*
 * Lists a bake job for each score below a folder; a job, when run, mixes its score down and stores
 * it as Ogg Vorbis. It reads the score and the shared instruments, has libsndfile encode the
 * recording, then rewrites the finished file page by page. That last step gives the stream a
 * constant serial number, and it needs the encoder to have closed the file first.
 */
#include "sound/SoundJobs.h"

#include "sound/Mixdown.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>

namespace ostrevan::baker {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the code changes what is heard.
constexpr int SYNTHESIS_VERSION = 1;
constexpr const char* ORCHESTRA_FILE = "instruments.xml";

// A CRC-32 without reflection, start value or final inversion, as Ogg pages use it. A lone byte 1
// enters at bit 24, reaches the top bit after seven shifts, and the eighth pushes it out and
// leaves 0x04C11DB7.
std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum << 1 ^ (sum >> 31) * 0x04C11DB7;
    }
    return sum;
}

/// The encoder gives each stream a random serial number, which would make no two bakes alike.
std::string withFixedSerial(std::string ogg) {
    constexpr size_t SERIAL_AT = 14, CHECKSUM_AT = 22, SEGMENT_COUNT_AT = 26;
    const auto byteAt = [&](size_t at) -> size_t { return static_cast<unsigned char>(ogg.at(at)); };
    const auto setWord = [&](size_t at, std::uint32_t word) {
        for (size_t i = 0; i < 4; ++i)
            ogg.at(at + i) = static_cast<char>(word >> 8 * i);
    };
    for (size_t page = 0, size = 0; page < ogg.size(); page += size) {
        const size_t segments = byteAt(page + SEGMENT_COUNT_AT);
        // The header up to the count, the count byte itself, the segment table, then the segments
        // that the table measures: two of 255 and 10 bytes make a page of 294.
        size = SEGMENT_COUNT_AT + 1 + segments;
        for (size_t segment = 1; segment <= segments; ++segment)
            size += byteAt(page + SEGMENT_COUNT_AT + segment);
        setWord(page + SERIAL_AT, 1);
        // The checksum is taken over the page with its own field at zero and the new serial in
        // place, so both are written first.
        setWord(page + CHECKSUM_AT, 0);
        setWord(page + CHECKSUM_AT, oggChecksum(std::string_view(ogg).substr(page, size)));
    }
    return ogg;
}

void encode(const Path& path, const Recording& recording) {
    constexpr size_t BLOCK_FRAMES = 4096;
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, static_cast<int>(recording.size()),
                       SAMPLE_RATE);
    // libsndfile takes the quality only before the first samples are written.
    double quality = recording.size() == 1 ? 0.6 : 0.3;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The first channel sets the length, so the others must be at least as long. 10000 frames go
    // out as 4096, 4096 and 1808.
    for (size_t first = 0; first < recording.front().size(); first += BLOCK_FRAMES) {
        Samples block;
        for (size_t frame = first; frame < std::min(first + BLOCK_FRAMES, recording.front().size()); ++frame)
            for (const Samples& channel : recording)
                block.push_back(channel[frame]);
        if (file.write(block.data(), std::ssize(block)) != std::ssize(block)) throw std::runtime_error(file.strError());
    }
}

/// A score may bring instruments of its own.
void bakeScore(const Path& source, const Path& orchestraFile, const Path& target) {
    const pugi::xml_document shared = readXml(orchestraFile);
    const pugi::xml_document score = readXml(source);
    Orchestra orchestra;
    // try_emplace keeps the first entry of a name, so the score's own instrument wins over a
    // shared one.
    for (const pugi::xml_node root : {score.document_element(), shared.document_element()})
        for (const pugi::xml_node element : root.children("instrument"))
            orchestra.try_emplace(element.attribute("name").value(), element);

    fs::create_directories(target.parent_path());
    encode(target, mixDown(Score(score.document_element()), orchestra));
    writeFile(target, withFixedSerial(readFile(target)));
}

}  // namespace

std::vector<Job> soundJobs(const Path& folder, const Path&) {
    const Path orchestraFile = folder / ORCHESTRA_FILE;
    std::vector<Job> jobs;
    for (const Path& source : filesBelow(folder, ".xml")) {
        if (source == orchestraFile) continue;
        const Path baked = source.lexically_relative(folder).replace_extension(".ogg");
        // The text joins the version with the contents of both files, so a change to the shared
        // instruments alters it for each score.
        jobs.push_back({baked.generic_string(),
                        fmt::format("{}\n{}\n{}", SYNTHESIS_VERSION, readFile(orchestraFile), readFile(source)),
                        [=](const Path& assets) { bakeScore(source, orchestraFile, assets / baked); }});
    }
    return jobs;
}

}  // namespace ostrevan::baker
