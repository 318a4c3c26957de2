#pragma once
// Writes a picture as a baseline JPEG with full colour resolution (4:4:4): the
// usual halved chroma smears the edges of red and green text into its ground.
#include <QImage>
#include <QString>

namespace assetgen {

inline constexpr int kJpegQuality = 94;

// Returns an empty string on success, otherwise what went wrong.
QString writeJpeg(const QImage& image, const QString& path, int quality = kJpegQuality);

}  // namespace assetgen
