/*
 * Encodes a mono clip to Vorbis and wraps the packets in Ogg pages, written to disk as they fill.
 * Samples pass through the analysis state, blocks, the bitrate stage and the Ogg stream in that
 * order, with the three header packets ahead of the audio. One Encoder holds the library state for
 * a single write. Without MEVI_HAVE_VORBISENC the same two functions are built as stubs that
 * report the lack of an encoder.
 */
#include "tools/asset_generator/ogg_vorbis_file.h"

#ifdef MEVI_HAVE_VORBISENC

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace assets {

namespace {

// Covers the early exits. It drops the result of fclose, so the success path closes the file
// itself.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool writePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

// The encoder's state, cleared however the write ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once dsp, block and stream are initialised; until then the destructor must leave those
    // three alone.
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // Teardown runs in reverse order of setup: the block and dsp state depend on `info`, which
        // therefore goes last.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

}  // namespace

bool canWriteOggVorbis() { return true; }

bool writeOggVorbisFile(const std::string& path, const SoundClip& clip, std::string& error) {
    Encoder encoder;
    // One channel, variable bitrate, quality 0.3. This comes before the file is opened, so a
    // refused rate leaves an existing file as it was.
    if (vorbis_encode_init_vbr(&encoder.info, 1, clip.rate, 0.3f) != 0) {
        error = path + ": the encoder refuses a rate of " + std::to_string(clip.rate);
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": cannot write";
        return false;
    }
    vorbis_comment_add_tag(&encoder.comment, "ENCODER", "asset_generator");
    vorbis_analysis_init(&encoder.dsp, &encoder.info);
    vorbis_block_init(&encoder.dsp, &encoder.block);
    // The serial number is derived from the path, and the mask keeps it within a non-negative int.
    ogg_stream_init(&encoder.stream, static_cast<int>(stableHash(path) & 0x7fffffff));
    encoder.started = true;

    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    // Flushing forces the headers out even on a part-filled page, so the audio starts on a fresh
    // page as Ogg Vorbis requires.
    bool written = true;
    while (written && ogg_stream_flush(&encoder.stream, &page) != 0) written = writePage(file.get(), page);

    const std::size_t blockSize = 1024;
    std::size_t at = 0;
    bool ended = false;
    while (written && !ended) {
        // A clip of 2500 samples is fed as 1024, 1024 and 452, then a pass with count 0 marks the
        // end. An empty clip goes straight to that pass.
        const std::size_t count = std::min(blockSize, clip.samples.size() - at);
        if (count == 0) {
            vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
            std::copy(clip.samples.begin() + static_cast<std::ptrdiff_t>(at),
                      clip.samples.begin() + static_cast<std::ptrdiff_t>(at + count), buffer[0]);
            vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
            // No packet is taken here, since the bitrate stage hands them out below.
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
                ogg_stream_packetin(&encoder.stream, &packet);
                while (written && ogg_stream_pageout(&encoder.stream, &page) != 0) {
                    written = writePage(file.get(), page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (count == 0 && !ended) {  // the last page, however the encoder left it
            while (written && ogg_stream_flush(&encoder.stream, &page) != 0) written = writePage(file.get(), page);
            ended = true;
        }
    }
    // Buffered data can still fail to reach the disk at fclose, so its result counts. release()
    // keeps the deleter from closing the file a second time; if a write already failed, the
    // deleter does the closing.
    if (!written || std::fclose(file.release()) != 0) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace assets

#else  // built without libvorbisenc

namespace assets {

bool canWriteOggVorbis() { return false; }

bool writeOggVorbisFile(const std::string& path, const SoundClip&, std::string& error) {
    error = path + ": this build has no Vorbis encoder";
    return false;
}

}  // namespace assets

#endif
