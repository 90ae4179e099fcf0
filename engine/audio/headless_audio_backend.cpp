/*
 * Finds sound files through FileUtils and reads their Ogg Vorbis length, keeping the result by
 * name so that a file is not opened for each query.
 */
#include "engine/audio/headless_audio_backend.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/platform/file_utils.h"

namespace engine {

double oggVorbisFileLength(const std::string& path) {
    double length = -1.0;
    int error = 0;
    if (stb_vorbis* vorbis = stb_vorbis_open_filename(path.c_str(), &error, nullptr)) {
        const float seconds = stb_vorbis_stream_length_in_seconds(vorbis);
        // A length of 0 counts as unknown too, so the result stays negative.
        if (seconds > 0.0f) length = seconds;
        stb_vorbis_close(vorbis);
    }
    return length;
}

bool HeadlessAudioBackend::soundExists(const std::string& name) {
    return FileUtils::getInstance()->isFileExist(name);
}

double HeadlessAudioBackend::soundLength(const std::string& name) {
    const auto known = lengths_.find(name);
    if (known != lengths_.end()) return known->second;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) return -1.0;  // not kept: the file may come later
    const double length = oggVorbisFileLength(path);
    // A failed read is kept as well, as -1, so the file is not tried again until unload drops the
    // name.
    lengths_[name] = length;
    return length;
}

}  // namespace engine
