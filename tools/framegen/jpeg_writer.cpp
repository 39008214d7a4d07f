#include "tools/framegen/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace framegen {

namespace {

[[noreturn]] void throwEncoderError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw std::runtime_error(std::string("JPEG encoder: ") + message);
}

// Owns the compressor and the memory buffer libjpeg allocates for the output.
struct Compressor {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;

  Compressor() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = throwEncoderError;
    jpeg_create_compress(&info);
  }
  ~Compressor() {
    jpeg_destroy_compress(&info);
    std::free(buffer);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
};

void configure(jpeg_compress_struct& info, const RgbImage& image) {
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  // Defaults already ask for most of this; pin it so a library default cannot change a byte.
  info.optimize_coding = FALSE;
  info.write_JFIF_header = TRUE;
  info.JFIF_major_version = 1;
  info.JFIF_minor_version = 1;
  info.density_unit = 1;  // dots per inch
  info.X_density = 96;
  info.Y_density = 96;
  info.write_Adobe_marker = FALSE;
  info.restart_interval = 0;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const RgbImage& image) {
  Compressor c;
  jpeg_mem_dest(&c.info, &c.buffer, &c.size);
  configure(c.info, image);
  jpeg_start_compress(&c.info, TRUE);
  const std::size_t stride = 3 * static_cast<std::size_t>(image.width);
  while (c.info.next_scanline < c.info.image_height) {
    // libjpeg takes non-const rows but only reads them.
    JSAMPROW row = const_cast<JSAMPROW>(&image.rgb[c.info.next_scanline * stride]);
    jpeg_write_scanlines(&c.info, &row, 1);
  }
  jpeg_finish_compress(&c.info);
  return std::vector<std::uint8_t>(c.buffer, c.buffer + c.size);
}

}  // namespace framegen
