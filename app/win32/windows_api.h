// The Windows headers of this front end, in the order they need: <windows.h> first,
// without min/max macros and without the parts the lean build leaves out, then the
// headers of the controls, dialogs, shell and COM calls the program makes.
#ifndef TOLVANE_APP_WIN32_WINDOWS_API_H_
#define TOLVANE_APP_WIN32_WINDOWS_API_H_

#include "process/windows_headers_win32.h"
// <windows.h> must come first; keep the formatter from sorting it after these.
// clang-format off
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <richedit.h>
#include <shellapi.h>
// clang-format on

#endif  // TOLVANE_APP_WIN32_WINDOWS_API_H_
