#ifndef TOLVANE_APP_QT_WIDGET_LAYOUT_HOST_H_
#define TOLVANE_APP_QT_WIDGET_LAYOUT_HOST_H_

#include <QPointer>
#include <QWidget>
#include <map>

#include "app/layout/window_layout.h"

namespace tolvane {

// Lets the shared layout arithmetic move a window's child widgets, found by their
// control identifiers. A widget's geometry is already in its window's client
// coordinates.
class WidgetLayoutHost : public LayoutHost {
 public:
  void AddControl(int id, QWidget* widget);
  // The widget registered as |id|, or null.
  QWidget* Control(int id) const;

  bool GetControlRect(int id, LayoutRect* rect) override;
  void MoveControl(int id, const LayoutRect& rect) override;
  void InvalidateControl(int id) override;

 private:
  std::map<int, QPointer<QWidget>> m_controls;
};

// Conversions between the layout's rectangles and widget geometries.
LayoutRect ToLayoutRect(const QRect& rect);
QRect ToQRect(const LayoutRect& rect);

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_WIDGET_LAYOUT_HOST_H_
