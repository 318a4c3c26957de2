#pragma once
// The application icon: the title screen's lever loading machine reduced to a
// flat sign on the title screen's slate-to-lavender ground, so the menu, the
// dock and the pictures read as one program.
#include <QImage>
#include <QString>
#include <vector>

namespace assetgen {

// The square sizes a desktop looks for in the hicolor theme.
const std::vector<int>& appIconSizes();

// The icon drawn for `size` x `size` pixels, transparent outside its tile.
QImage drawAppIcon(int size);

// Writes OUTDIR/kestrav-<size>.png for every size; false (with a message on
// stderr) when a file cannot be written.
bool writeAppIcons(const QString& outDir);

}  // namespace assetgen
