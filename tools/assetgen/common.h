#pragma once
// The shared look of every picture: palette, fonts, the title block, labels,
// check buttons and marks. Forms draw their own content with these, so the
// whole exercise reads as one set.
#include <QColor>
#include <QPoint>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

namespace assetgen {

// Palette
namespace colour {
inline const QColor slateBlue{0x5a, 0x6e, 0x9c};     // gradient, top left
inline const QColor lavender{0xe6, 0xe4, 0xf4};      // gradient, bottom right
inline const QColor blueGreyDark{0x6f, 0x80, 0x98};  // blue-grey gradient, top left
inline const QColor blueGreyLight{0xd4, 0xdb, 0xe6}; // blue-grey gradient, bottom right
inline const QColor ink{0x14, 0x1c, 0x2e};           // dark text
inline const QColor titleInk{0xff, 0xff, 0xff};      // title text on the dark corner
inline const QColor labelPaper{0xf4, 0xf2, 0xea};    // pale ground for labels
inline const QColor correctGreen{0x1e, 0x7a, 0x32};
inline const QColor wrongRed{0xc0, 0x1c, 0x1c};
inline const QColor buttonFace{0xe4, 0xe2, 0xdc};
}  // namespace colour

// Fonts with Cyrillic; pixel sizes, so a picture looks the same on any screen.
QFont sansFont(int pixelSize, bool bold = false, bool italic = false);
QFont serifFont(int pixelSize, bool bold = false, bool italic = false);

// Backgrounds
void fillDiagonalGradient(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
// The title background of the title screen and the measurement screen.
void fillSlateGradient(QPainter& p, const QRect& r);
// The blue-grey background of the other screens.
void fillBlueGreyGradient(QPainter& p, const QRect& r);
// The part of a whole screen's diagonal gradient that a small picture placed at
// `at` covers, so the picture sits seamlessly on the screen's background.
void fillGradientPatch(QPainter& p, QSize patch, QPoint at, QSize whole, const QColor& topLeft,
                       const QColor& bottomRight);
// The background of the data screen and the closing screen (same picture): the
// blue-grey gradient with the title, subtitle and credits in the top left.
void drawDataScreenBackground(QPainter& p, QSize size);

// Text: lines centred (or aligned) in a rectangle, one below the other.
void drawTextLines(QPainter& p, const QRect& r, const QStringList& lines, const QFont& font,
                   const QColor& colour, Qt::Alignment align = Qt::AlignCenter, double lineSpacing = 1.0);

// The common blocks.
// Title (broken after «ПЪЛЗЕНЕ»), subtitle and credits on a dark plate whose top
// left is `topLeft`; the same on every screen. Returns the y just below the plate.
inline const QPoint kTitleBlockAt{10, 4};
int drawTitleBlock(QPainter& p, QPoint topLeft = kTitleBlockAt, bool withCredits = true);
// «ЗАДАЧА:» and the task, wrapped into `r`.
void drawTaskBlock(QPainter& p, const QRect& r, double scale = 1.0);
// A soft shadow around the place where a picture will stand on this background.
void dropShadow(QPainter& p, const QRect& picture, int offset = 4);
// The task block on a soft pale panel (the title and confirmation screens).
void drawTaskPanel(QPainter& p, const QRect& r, double scale = 1.0);

// Small pictures that stand beside controls.
// A label: dark text on a pale ground with a thin rim.
void drawLabel(QPainter& p, QSize size, const QStringList& lines, int pixelSize, bool bold = true);
// A caption: lines written straight onto a gradient-coloured ground.
void drawCaption(QPainter& p, QSize size, const QStringList& lines, int pixelSize, const QColor& ground,
                 const QColor& ink = colour::ink, bool bold = true);
// «проверка» as a raised button.
void drawCheckButton(QPainter& p, QSize size);
// «вярно» in green on a pale ground.
void drawCorrectMark(QPainter& p, QSize size);
// A raised, bevelled button face with a light rim (the row buttons, the end button).
void drawButtonFace(QPainter& p, const QRect& r, const QColor& face);

}  // namespace assetgen
