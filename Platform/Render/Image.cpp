#include "Platform/Render/Image.h"

#include <csetjmp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <png.h>

// Pictures are read by the formats' reference libraries: the single-header decoder read a damaged JPEG
// Huffman table past its arrays and handed a null buffer on in an empty PNG data chunk. It still writes
// PNG files, as a static copy private to this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Platform {

Image::Image(int w, int h, Color32 fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {
    if (w < 0 || h < 0) throw ArgumentOutOfRangeException("Image size must not be negative.");
}

Image Image::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImageLoadException("Cannot open image file '" + path + "': " + std::strerror(errno));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path);
}

namespace {

// Far above any picture the app draws; a damaged header claiming more would take the memory of the device.
constexpr uint64_t kMaxPixels = 8192ull * 8192ull;

std::string TooLarge(uint64_t w, uint64_t h) {
    return "the picture claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " + std::to_string(kMaxPixels);
}

bool IsJpeg(std::span<const uint8_t> bytes) { return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The library's errors end the decode by a jump back into DecodeJpegRows; its warnings (a few damaged
// bytes it reads past) are not failures.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
void OnJpegMessage(j_common_ptr, int) {}

// Plain C state only between setjmp and longjmp: no destructor may be skipped. RGBA rows, top first,
// into out (resized here); false with the reason in errors.message.
bool DecodeJpegRows(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, int& width, int& height, JpegErrors& errors) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<uint64_t>(info.image_width) * info.image_height > kMaxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "%s", TooLarge(info.image_width, info.image_height).c_str());
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    out.resize(static_cast<size_t>(width) * height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.data() + static_cast<size_t>(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

struct PngInput {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

struct PngErrors {
    std::jmp_buf jump;
    char message[256];
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (input->bytes.size() - input->at < count) png_error(png, "the file ends inside the picture");
    std::memcpy(out, input->bytes.data() + input->at, count);
    input->at += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    std::longjmp(errors->jump, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// As DecodeJpegRows: plain C state between setjmp and longjmp; the buffers belong to the caller. Every
// kind of PNG becomes 8-bit RGBA with no colour conversion (16-bit samples keep their high byte). The
// rows go straight into out's pixels, bottom row first, with no buffer between.
bool DecodePngRows(std::span<const uint8_t> bytes, Image& out, std::vector<png_bytep>& rows, PngErrors& errors) {
    PngInput input{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(errors.message, sizeof errors.message, "out of memory");
        return false;
    }
    if (setjmp(errors.jump)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &input, ReadPngBytes);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (static_cast<uint64_t>(w) * h > kMaxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "%s", TooLarge(w, h).c_str());
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const int colorType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "the picture's rows do not come out as RGBA");
    out = Image(static_cast<int>(w), static_cast<int>(h));
    rows.resize(h);
    // Files list rows top first; row 0 of the image is the bottom.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(&out.pixels[static_cast<size_t>(h - 1 - y) * w]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

Image FromTopRows(const uint8_t* rows, int w, int h) {
    Image image(w, h);
    // Files list rows top first; flip so row 0 is the bottom.
    for (int y = 0; y < h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(h - 1 - y) * w], rows + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    return image;
}

}  // namespace

Image Image::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw ImageLoadException("Cannot decode image '" + name + "': the file is empty");
    if (IsJpeg(bytes)) {
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        JpegErrors errors{};
        if (!DecodeJpegRows(bytes, pixels, w, h, errors)) throw ImageLoadException("Cannot decode image '" + name + "': " + errors.message);
        return FromTopRows(pixels.data(), w, h);
    }
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        throw ImageLoadException("Cannot decode image '" + name + "': neither a PNG nor a JPEG file");
    Image image;
    std::vector<png_bytep> rows;
    PngErrors errors{};
    if (!DecodePngRows(bytes, image, rows, errors)) throw ImageLoadException("Cannot decode image '" + name + "': " + errors.message);
    return image;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (width == 0 || height == 0) throw InvalidOperationException("Cannot encode an empty image.");
    // Start at the top row with a negative stride: PNG rows run top to bottom.
    const auto* top = reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(height - 1) * width]);
    if (!stbi_write_png_to_func(AppendBytes, &out, width, height, 4, top, -width * 4))
        throw Exception("PNG encoding failed.");
    return out;
}

void Image::WritePng(const std::string& path) const {
    std::vector<uint8_t> bytes = EncodePng();
    std::ofstream out(path, std::ios::binary);
    if (!out) throw Exception("Cannot write image file '" + path + "': " + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Exception("Cannot write image file '" + path + "'.");
}

}  // namespace Platform
