// Declarations the preprocessor chooses between.
#pragma once

#ifdef WITH_EXTRA
int Extra();
#else
int Basic();
#endif

#if LEVEL > 2
int High();
#endif

#if __cplusplus >= 202002L
int Modern();
#endif
