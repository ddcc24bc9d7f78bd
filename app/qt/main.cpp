// The Linux program: the main window, run until the user ends it; its result is the
// process status.
#include <QApplication>

#include "app/qt/main_dialog.h"

int main(int, char* argv[]) {
  // The program reads no arguments, so Qt is shown none either.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tolvane::CMainDialog dialog;
  return dialog.exec();
}
