/* The two items of both windows' target menu, after "Parse options...", that keep the
   AngelScript 2 tree's unticks and labels in a selection file and bring them back: the
   items, the file dialogs' filter and extension, and the title of their messages.
   Preprocessor definitions only, like the other resource headers. */
#ifndef TOLVANE_RESOURCES_SELECTION_ITEMS_H_
#define TOLVANE_RESOURCES_SELECTION_ITEMS_H_

/* System-menu commands, below 0xF000 with the low four bits clear. */
#define IDM_SAVE_SELECTION 0x1040
#define IDM_OPEN_SELECTION 0x1050

/* The access keys stay clear of the system menu's own (Restore, Move, Size, Minimize,
   Maximize, Close) and of the other target items. */
#define SAVE_SELECTION_ITEM_TEXT "Sa&ve selection..."
#define OPEN_SELECTION_ITEM_TEXT "&Open selection..."

/* The file dialogs' first filter; the second is BROWSE_FILTER_ALL. A name saved without
   an extension gets SELECTION_EXTENSION. */
#define SELECTION_FILTER "Tolvane selection"
#define SELECTION_FILTER_PATTERN "*.tvsel"
#define SELECTION_EXTENSION "tvsel"

/* The title of the messages about a selection file: one that cannot be read or written,
   a malformed line, decisions that name nothing in the headers. */
#define SELECTION_MESSAGE_TITLE "Tolvane - Selection"

#endif
