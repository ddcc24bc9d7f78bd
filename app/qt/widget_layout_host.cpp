#include "app/qt/widget_layout_host.h"

namespace tolvane {

LayoutRect ToLayoutRect(const QRect& rect) {
  return LayoutRect{rect.left(), rect.top(), rect.left() + rect.width(),
                    rect.top() + rect.height()};
}

QRect ToQRect(const LayoutRect& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void WidgetLayoutHost::AddControl(int id, QWidget* widget) { m_controls[id] = widget; }

QWidget* WidgetLayoutHost::Control(int id) const {
  auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second.data();
}

bool WidgetLayoutHost::GetControlRect(int id, LayoutRect* rect) {
  QWidget* widget = Control(id);
  if (!widget) return false;
  *rect = ToLayoutRect(widget->geometry());
  return true;
}

void WidgetLayoutHost::MoveControl(int id, const LayoutRect& rect) {
  if (QWidget* widget = Control(id)) widget->setGeometry(ToQRect(rect));
}

void WidgetLayoutHost::InvalidateControl(int id) {
  if (QWidget* widget = Control(id)) widget->update();
}

}  // namespace tolvane
