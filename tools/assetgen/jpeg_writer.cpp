/*
 * Encodes a QImage as a JPEG file through libjpeg. The image is first converted to packed 8-bit
 * RGB, and every component is forced to 1x1 sampling so chroma is not subsampled. libjpeg's fatal
 * errors go to onError, which formats the library's message into ErrorManager and longjmps back
 * into writeJpeg. There the compressor is destroyed, the file closed and the message returned;
 * success returns an empty string.
 */
#include "jpeg_writer.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace assetgen {

namespace {

// base must stay the first member: libjpeg only holds a jpeg_error_mgr pointer, and onError casts
// it back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

}  // namespace

QString writeJpeg(const QImage& source, const QString& path, int quality) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    std::FILE* const out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return QStringLiteral("cannot open for writing");

    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    // setjmp returns 0 when first called and nonzero only when onError jumps back, so this branch
    // is the cleanup path for every libjpeg failure below.
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        std::fclose(out);
        return QString::fromLocal8Bit(errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // jpeg_set_defaults halves the chroma resolution; setting every component to 1 keeps full
    // 4:4:4 colour.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Format_RGB888 rows are tightly packed R,G,B bytes, matching the three JCS_RGB input
        // components; the const_cast only satisfies libjpeg's non-const row type.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose flushes buffered output, so its failure is reported separately.
    const bool closed = std::fclose(out) == 0;
    return closed ? QString() : QStringLiteral("cannot finish writing");
}

}  // namespace assetgen
