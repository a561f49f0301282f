/*
 * Reads and writes PNG through libpng's simplified png_image interface, as tightly packed RGBA
 * rows. Decoding takes the header first and the pixels second, so the size is checked before the
 * buffer is allocated. Encoding calls the library twice, once to learn the size and once to write.
 */
#include <png.h>

#include <cstring>

#include "engine/io/File.h"
#include "engine/media/ImageDecoder.h"

namespace engine {

std::shared_ptr<Texture> ImageDecoder::DecodePng(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw ImageError(std::string("PNG: ") + image.message);
    try {
        CheckSize("PNG", image.width, image.height);
    } catch (...) {
        // libpng holds memory since the header was read, so it is released before the exception
        // leaves.
        png_image_free(&image);
        throw;
    }
    image.format = PNG_FORMAT_RGBA;
    // The size macro depends on `format`, which must be set first: 10 x 5 in RGBA gives 200 bytes.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw ImageError("PNG: " + message);
    }
    int w = static_cast<int>(image.width);
    int h = static_cast<int>(image.height);
    png_image_free(&image);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::string PngWriter::Encode(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) throw ImageError("PNG: nothing to encode");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr))
        throw ImageError(std::string("PNG: ") + image.message);
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr))
        throw ImageError(std::string("PNG: ") + image.message);
    // The second call stores the number of bytes written in `size`.
    out.resize(size);
    return out;
}

void PngWriter::WriteFile(const std::string& path, int width, int height, const uint8_t* rgba) {
    // Encode runs first, so when it throws no file is touched.
    File::WriteAtomic(path, Encode(width, height, rgba));
}

}  // namespace engine
