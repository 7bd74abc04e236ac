/*
 * Paints the program's picture into any rectangle: a vertical blue gradient fills it, then a light
 * rounded sheet with a translucent shadow is drawn turned about the centre, ruled with five lines
 * and topped by a large bold italic letter. Every length comes from one unit, a tenth of the
 * shorter side, so the picture scales with the area. The painter's state is saved and restored
 * around it, so the caller keeps its own pen, brush, font and transform.
 */
#include "setup/qt/orvo_mark.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

void paintOrvoPicture(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(18, 42, 92));
    sky.setColorAt(1, QColor(70, 120, 190));
    painter.fillRect(area, sky);

    // A sheet of paper, slightly turned, with a few lines of text.
    const qreal unit = qMin(area.width(), area.height()) / 10.0;
    // From here on, coordinates are relative to the area's centre, which is also the point the
    // rotation turns about.
    painter.translate(area.center());
    painter.rotate(-8);
    const QRectF sheet(-2.6 * unit, -3.6 * unit, 5.2 * unit, 7.2 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(sheet.translated(0.25 * unit, 0.25 * unit), 0.2 * unit, 0.2 * unit);
    painter.setBrush(QColor(250, 248, 240));
    painter.drawRoundedRect(sheet, 0.2 * unit, 0.2 * unit);
    painter.setPen(QPen(QColor(160, 160, 170), qMax(1.0, 0.12 * unit)));
    for (int i = 0; i < 5; ++i) {
        const qreal y = sheet.top() + (4.2 + 0.6 * i) * unit;
        // The fifth line stops at the sheet's centre, which makes it a short closing line.
        const qreal end = i == 4 ? sheet.center().x() : sheet.right() - 0.6 * unit;
        painter.drawLine(QPointF(sheet.left() + 0.6 * unit, y), QPointF(end, y));
    }
    QFont font(QStringLiteral("serif"));
    font.setItalic(true);
    font.setBold(true);
    // Keeps the size at 6 pixels or more: a 10-pixel-high area gives unit 1 and 3.2, which
    // truncates to 3.
    font.setPixelSize(qMax(6, int(3.2 * unit)));
    painter.setFont(font);
    painter.setPen(QColor(150, 30, 40));
    painter.drawText(QRectF(sheet.left(), sheet.top() + 0.2 * unit, sheet.width(), 3.8 * unit), Qt::AlignCenter,
                     QStringLiteral("T"));
    painter.restore();
}

}  // namespace orvo
