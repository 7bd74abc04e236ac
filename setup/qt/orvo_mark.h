#pragma once
// The program's picture: a sheet of paper with a large italic "T" over a
// blue evening sky, drawn rather than shipped so it is sharp at any size.
#include <QRect>

class QPainter;

namespace orvo {

void paintOrvoPicture(QPainter& painter, const QRect& area);

}  // namespace orvo
