#ifndef TOLVANE_APP_QT_WAIT_CURSOR_H_
#define TOLVANE_APP_QT_WAIT_CURSOR_H_

#include <QApplication>
#include <QCursor>

namespace tolvane {

// Shows the wait cursor for the life of the object, on every way out of a scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_WAIT_CURSOR_H_
