/*
 * Turns JPEG bytes into an RGBA texture with libjpeg, whose fatal errors come back by longjmp and
 * leave as an ImageError. DecodeInto reads the header, stops early when the size is over the
 * limit, and otherwise decodes row by row into one buffer. DecodeJpeg then looks at the outcome in
 * order: failure, size, truncation.
 */
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE first.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/media/ImageDecoder.h"

namespace engine {

namespace {

// `base` has to stay the first member: libjpeg hands back a pointer to it, which the handlers cast
// to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

// libjpeg does not expect error_exit to return, so this keeps the message and jumps back into
// DecodeInto.
void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are corrupt data the library papers over; a truncated file is refused, the rest tolerated.
void OnMessage(j_common_ptr info, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

// Holds no C++ objects between setjmp and the library calls, so the jump skips no destructor.
bool DecodeInto(const unsigned char* data, unsigned long size, std::vector<uint8_t>& out, int& width,
                int& height, ErrorManager& err, std::string& fault) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    err.truncated = false;
    err.message[0] = '\0';
    // Set before the first library call that can fail. After a jump, control resumes here and the
    // half-built decoder is freed.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        fault = err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    int64_t cap = ImageDecoder::Limits().maxPixels;
    if (width <= 0 || height <= 0 || width > cap || height > cap || int64_t(width) * height > cap) {
        jpeg_destroy_decompress(&info);
        return true;  // the caller reports the size
    }
    // libjpeg does not convert CMYK to RGB, so such a picture is read as four ink channels and
    // mixed below. Both layouts take 4 bytes a pixel, so one buffer serves.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.assign(size_t(width) * height * 4, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.data() + size_t(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (cmyk) {
        // Adobe writes inverted CMYK.
        bool inverted = info.saw_Adobe_marker;
        for (size_t i = 0; i < out.size(); i += 4) {
            int c = out[i], m = out[i + 1], y = out[i + 2], k = out[i + 3];
            if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            // Here 255 means no ink, and black scales each colour: c = 200 with k = 128 gives 200
            // * 128 / 255 = 100.
            out[i] = static_cast<uint8_t>(c * k / 255);
            out[i + 1] = static_cast<uint8_t>(m * k / 255);
            out[i + 2] = static_cast<uint8_t>(y * k / 255);
            out[i + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::DecodeJpeg(std::string_view bytes) {
    if (bytes.empty()) throw ImageError("JPEG: no data");
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    ErrorManager err;
    std::string fault;
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<unsigned long>(bytes.size()), pixels, width, height, err, fault))
        throw ImageError("JPEG: " + fault);
    // Has to come before the texture is made: for an oversized picture DecodeInto returned true
    // without any pixels.
    CheckSize("JPEG", width, height);
    if (err.truncated) throw ImageError("JPEG: the data ends before the picture does");
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

}  // namespace engine
