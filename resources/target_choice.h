/* The choice of target that both windows offer beside template 129, whose controls stay
   as they are: two items with a check mark, appended to the system menu on Windows and
   making up the window's context menu on Linux, and the caption while AngelScript 2 is
   chosen. Preprocessor definitions only, like the template's own. */
#ifndef TOLVANE_RESOURCES_TARGET_CHOICE_H_
#define TOLVANE_RESOURCES_TARGET_CHOICE_H_

/* System-menu commands need identifiers below 0xF000 with the low four bits clear. */
#define IDM_TARGET_CLASSIC 0x1010
#define IDM_TARGET_AS2 0x1020

/* The access keys stay clear of the system menu's own (Restore, Move, Size, Minimize,
   Maximize, Close). */
#define TARGET_CLASSIC_TEXT "Classic registration &lines"
#define TARGET_AS2_TEXT "AngelScript &2 source file"

/* The caption while AngelScript 2 is chosen; the classic one is MAIN_CAPTION. */
#define AS2_CAPTION "Tolvane - AngelScript 2"

/* The title of the message that names a missing Universal Ctags. */
#define UCTAGS_MISSING_TITLE "Tolvane - AngelScript 2"

#endif
