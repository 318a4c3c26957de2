#pragma once
// The lever loading machine of the title screen, drawn in a three-dimensional
// look: a spiral cam wheel on a column, the blue specimen hanging from its left
// side over the base plate, the load hanger on a cord from its right side.
// One drawing serves every frame; the frames differ only in their state.
#include <QPainter>
#include <QSize>

namespace assetgen {

struct LeverState {
    bool weightShown = false;
    double weightDx = 0;    // the red weight's offset to the right of the hanger rod, px
    bool weightOnPan = false;  // on the hanger's pan; otherwise at the height of the side table's top
    double turn = 0;        // 0 at rest .. 1 fully loaded: wheel turned, specimen stretched
};

inline constexpr int leverFrameCount = 19;

// The state shown at `step` (0 .. leverFrameCount-1) of the title-screen loop:
// at rest, the weight slid in from a side table on the right onto the hanger, the wheel
// turning while the specimen stretches, the weight taken away, back at rest.
LeverState leverFrame(int step);

// Draws the machine filling a picture of `size` (designed at 320 x 240).
void drawLeverMachine(QPainter& p, QSize size, const LeverState& state);

}  // namespace assetgen
