/*
 * Writes an RGBA image as a PNG through libpng, and reads a PNG's size from its first bytes
 * without decoding it. writePngFile owns the file and the row pointers, while writeRows makes the
 * libpng calls. A libpng error stores its message in the caller's string through the sink, then
 * jumps back into writeRows, which frees the library's structs and returns false.
 */
#include "tools/asset_generator/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace assets {

namespace {

struct PngErrorSink {
    std::string* error;
};

// libpng does not allow an error handler to return, hence the jump. The message is copied first,
// into a string that lives outside the frames being jumped over.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
    sink->error->assign(message != nullptr ? message : "libpng error");
    std::longjmp(png_jmpbuf(png), 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors: libpng reports errors by
// jumping back to the setjmp below.
bool writeRows(std::FILE* file, const RgbaImage& image, png_bytep* rows, PngErrorSink* sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, onPngError, onPngWarning);
    if (png == nullptr) {
        sink->error->assign("cannot create a PNG writer");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        sink->error->assign("cannot create a PNG writer");
        return false;
    }
    // Reached a second time when a call below fails. `png` and `info` are set before this point
    // and not changed until they are destroyed, so their values are still valid after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // These settings favour speed over file size. The Sub filter stores each pixel as its
    // difference from the one to its left, so flat colour becomes runs of zeros, which run-length
    // matching packs well even at level 1.
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Each byte is widened before the shift, since shifting a byte of 0x80 or more by 24 would not fit
// an int. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

}  // namespace

bool writePngFile(const std::string& path, const RgbaImage& image, std::string& error) {
    if (image.width() <= 0 || image.height() <= 0) {
        error = path + ": a PNG needs at least one pixel";
        return false;
    }
    // One pointer per row into the image's own pixels, four bytes each: at width 10, row 3 starts
    // at byte 120. The image must not change while they are in use.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // libpng only reads the rows it is given.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(image.data() + static_cast<std::size_t>(y) * image.width() * 4);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = path + ": cannot open for writing: " + std::strerror(errno);
        return false;
    }
    std::string pngError;
    PngErrorSink sink{&pngError};
    const bool written = writeRows(file, image, rows.data(), &sink);
    // The file is closed even after a failed write, and a failed close counts as a failure because
    // buffered data may be lost then. In either case the partial file is removed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = path + ": " + (written ? std::string("cannot finish writing") : pngError);
        std::remove(path.c_str());
        return false;
    }
    return true;
}

// The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
// height (4). Nothing after them is looked at, and the outputs are set only on success.
bool readPngSize(const std::string& path, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) {
        return false;
    }
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    const std::uint32_t w = bigEndian32(header + 16);
    const std::uint32_t h = bigEndian32(header + 20);
    // PNG limits both sides to 1 through 2^31 - 1, which also makes the casts to int below fit.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace assets
