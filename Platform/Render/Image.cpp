#include "Platform/Render/Image.h"

#include <algorithm>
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

// Fixed costs of either decoder beside its buffers: its state, tables and, for PNG, the inflater's window.
constexpr uint64_t kDecoderState = 64ull << 10;

std::string TooMuch(uint64_t w, uint64_t h, uint64_t need, uint64_t limit) {
    return "decoding the picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels would take " + std::to_string(need) +
           " bytes, more than the limit of " + std::to_string(limit);
}

bool IsJpeg(std::span<const uint8_t> bytes) { return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The library's errors end the decode by a jump back into DecodeJpeg; its warnings (a few damaged
// bytes it reads past) are not failures.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
void OnJpegMessage(j_common_ptr, int) {}

// What the decoder allocates for a read header: a picture of several scans (progressive, or one
// component a scan) keeps every coefficient of the whole picture, 64 of 2 bytes an 8 x 8 block; any
// picture keeps a few rows of blocks a component (a row group with one above and one below) and the
// upsampled rows. The pixels come on top.
uint64_t JpegMemory(const jpeg_decompress_struct& info) {
    const bool multiScan = info.progressive_mode || info.comps_in_scan < info.num_components;
    uint64_t buffers = kDecoderState;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const uint64_t wide = component.width_in_blocks;
        const uint64_t v = static_cast<uint64_t>(std::max(component.v_samp_factor, 1));
        const uint64_t high = (component.height_in_blocks + v - 1) / v * v;
        if (multiScan) buffers += wide * high * DCTSIZE2 * sizeof(JCOEF);
        buffers += wide * DCTSIZE * v * DCTSIZE * 3 + static_cast<uint64_t>(info.image_width) * static_cast<uint64_t>(info.max_v_samp_factor);
    }
    return static_cast<uint64_t>(info.image_width) * info.image_height * 4 + buffers;
}

// Plain C state only between setjmp and longjmp: no destructor may be skipped; the image belongs to the
// caller. The header's cost goes to `need`; without `out` nothing more is done. RGBA rows straight into
// out's pixels, bottom row first. False with the reason in errors.message.
bool DecodeJpeg(std::span<const uint8_t> bytes, Image* out, uint64_t limit, uint64_t& need, JpegErrors& errors) {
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
    need = JpegMemory(info);
    if (!out || need > limit) {
        if (out) std::snprintf(errors.message, sizeof errors.message, "%s", TooMuch(info.image_width, info.image_height, need, limit).c_str());
        jpeg_destroy_decompress(&info);
        return !out;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    *out = Image(w, h);
    // Files list rows top first; row 0 of the image is the bottom.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&out->pixels[static_cast<size_t>(h - 1 - static_cast<int>(info.output_scanline)) * w]);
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

// As DecodeJpeg: plain C state between setjmp and longjmp; the buffers belong to the caller. Every
// kind of PNG becomes 8-bit RGBA with no colour conversion (16-bit samples keep their high byte). The
// rows go straight into out's pixels, bottom row first, with no buffer between; the decoder keeps two
// rows of the file's own (this one and the one above) and the row table.
bool DecodePng(std::span<const uint8_t> bytes, Image* out, uint64_t limit, uint64_t& need, std::vector<png_bytep>& rows, PngErrors& errors) {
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
    need = static_cast<uint64_t>(w) * h * 4 + 2 * (static_cast<uint64_t>(png_get_rowbytes(png, info)) + 1) + static_cast<uint64_t>(h) * sizeof(png_bytep) +
           kDecoderState;
    if (!out || need > limit) {
        if (out) std::snprintf(errors.message, sizeof errors.message, "%s", TooMuch(w, h, need, limit).c_str());
        png_destroy_read_struct(&png, &info, nullptr);
        return !out;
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
    *out = Image(static_cast<int>(w), static_cast<int>(h));
    rows.resize(h);
    // Files list rows top first; row 0 of the image is the bottom.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(&out->pixels[static_cast<size_t>(h - 1 - y) * w]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Decodes into out, or with no out only measures; throws naming the file.
uint64_t DecodeOrMeasure(std::span<const uint8_t> bytes, const std::string& name, Image* out, uint64_t limit) {
    if (bytes.empty()) throw ImageLoadException("Cannot decode image '" + name + "': the file is empty");
    uint64_t need = 0;
    if (IsJpeg(bytes)) {
        JpegErrors errors{};
        if (!DecodeJpeg(bytes, out, limit, need, errors)) throw ImageLoadException("Cannot decode image '" + name + "': " + errors.message);
        return need;
    }
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        throw ImageLoadException("Cannot decode image '" + name + "': neither a PNG nor a JPEG file");
    std::vector<png_bytep> rows;
    PngErrors errors{};
    if (!DecodePng(bytes, out, limit, need, rows, errors)) throw ImageLoadException("Cannot decode image '" + name + "': " + errors.message);
    return need;
}

}  // namespace

Image Image::Decode(std::span<const uint8_t> bytes, const std::string& name, uint64_t memoryLimit) {
    Image image;
    DecodeOrMeasure(bytes, name, &image, memoryLimit);
    return image;
}

uint64_t Image::DecodeMemory(std::span<const uint8_t> bytes, const std::string& name) { return DecodeOrMeasure(bytes, name, nullptr, 0); }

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
