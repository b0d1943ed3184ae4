// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/webp_scaled.h"

#include <QIODevice>

#include <webp/decode.h>

#include <memory>

namespace {

// About a fortieth of a 16-megapixel photograph's file: a few milliseconds of decoding.
constexpr qint64 Chunk = qint64{32} * 1024;

struct DecoderDelete {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

bool Features(const QByteArray& head, WebPBitstreamFeatures& features)
{
    return WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(head.constData()),
                           static_cast<std::size_t>(head.size()), &features) == VP8_STATUS_OK &&
           !features.has_animation && features.width > 0 && features.height > 0;
}

} // namespace

QSize StillWebpSize(const QByteArray& head)
{
    WebPBitstreamFeatures features;
    return Features(head, features) ? QSize(features.width, features.height) : QSize();
}

QImage ReadScaledWebp(QIODevice& file, QSize scaled, const std::atomic<bool>* stop)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || scaled.isEmpty()) return {};
    if (!Features(file.peek(Chunk), config.input)) return {};
    QImage image(scaled, config.input.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    // Blue, green, red, alpha in memory is a little-endian ARGB32 pixel; without alpha the
    // decoder writes 255 there, as RGB32 wants.
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<std::size_t>(image.sizeInBytes());
    config.options.use_scaling = 1;
    config.options.scaled_width = scaled.width();
    config.options.scaled_height = scaled.height();
    // The in-loop filter of a lossy picture runs on a second thread.
    config.options.use_threads = 1;
    const std::unique_ptr<WebPIDecoder, DecoderDelete> decoder(WebPIDecode(nullptr, 0, &config));
    if (!decoder) return {};
    VP8StatusCode status = VP8_STATUS_NOT_ENOUGH_DATA;
    QByteArray chunk;
    while (!file.atEnd()) {
        if (stop && stop->load(std::memory_order_relaxed)) return {};
        chunk = file.read(Chunk);
        if (chunk.isEmpty()) break;
        status = WebPIAppend(decoder.get(), reinterpret_cast<const std::uint8_t*>(chunk.constData()),
                             static_cast<std::size_t>(chunk.size()));
        if (status == VP8_STATUS_OK) break;
        if (status != VP8_STATUS_SUSPENDED) return {};
    }
    return status == VP8_STATUS_OK ? image : QImage();
}
