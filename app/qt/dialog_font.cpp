#include "app/qt/dialog_font.h"

#include <QFontMetrics>
#include <QRect>

#include "app/qt/widget_layout_host.h"
#include "resources/dialog_geometry.h"

namespace tolvane {

QFont DialogFont() {
  QFont font(QStringLiteral(DIALOG_FONT_NAME), DIALOG_FONT_POINTS);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  QFontMetrics metrics(font);
  DialogBaseUnits base;
  base.x = AverageCharWidth(metrics.horizontalAdvance(QLatin1String(kBaseUnitAlphabet)));
  base.y = metrics.height();
  return base;
}

QRect DialogRect(const DialogBaseUnits& base, int x, int y, int width, int height) {
  return ToQRect(DialogRectToPixels(base, x, y, width, height));
}

}  // namespace tolvane
