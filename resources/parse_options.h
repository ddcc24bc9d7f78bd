/* The "Parse options..." dialog that both windows offer in their target menu, for the
   AngelScript 2 target: where includes are found, the macros defined, the C++ standard.
   Texts, positions and sizes in dialog units; the Windows resource script builds template
   130 from them and the Qt front end lays out its dialog from the same numbers.
   Preprocessor definitions only, so that the resource compilers can read it. */
#ifndef TOLVANE_RESOURCES_PARSE_OPTIONS_H_
#define TOLVANE_RESOURCES_PARSE_OPTIONS_H_

/* The target menu's item; a system-menu command, below 0xF000 with the low four bits
   clear. */
#define IDM_PARSE_OPTIONS 0x1030
#define PARSE_OPTIONS_ITEM_TEXT "&Parse options..."

#define IDD_PARSE_OPTIONS 130
#define IDC_INCLUDE_DIRS 1010
#define IDC_DEFINES 1011
#define IDC_STANDARD 1012

#define PARSE_OPTIONS_CAPTION "Parse options"
#define PARSE_OPTIONS_W 260
#define PARSE_OPTIONS_H 172

#define INCLUDE_DIRS_LABEL_TEXT "&Include folders, one a line:"
#define INCLUDE_DIRS_LABEL_X 7
#define INCLUDE_DIRS_LABEL_Y 7
#define INCLUDE_DIRS_LABEL_W 246
#define INCLUDE_DIRS_LABEL_H 8

#define INCLUDE_DIRS_X 7
#define INCLUDE_DIRS_Y 17
#define INCLUDE_DIRS_W 246
#define INCLUDE_DIRS_H 48

#define DEFINES_LABEL_TEXT "&Defines, one a line (NAME or NAME=VALUE):"
#define DEFINES_LABEL_X 7
#define DEFINES_LABEL_Y 71
#define DEFINES_LABEL_W 246
#define DEFINES_LABEL_H 8

#define DEFINES_X 7
#define DEFINES_Y 81
#define DEFINES_W 246
#define DEFINES_H 48

#define STANDARD_LABEL_TEXT "C++ &standard:"
#define STANDARD_LABEL_X 7
#define STANDARD_LABEL_Y 137
#define STANDARD_LABEL_W 50
#define STANDARD_LABEL_H 8

/* The height of a drop-down list's box includes its open list. */
#define STANDARD_X 60
#define STANDARD_Y 135
#define STANDARD_W 60
#define STANDARD_H 80

#define PARSE_OK_TEXT "OK"
#define PARSE_OK_X 149
#define PARSE_OK_Y 151
#define PARSE_OK_W 50
#define PARSE_OK_H 14

#define PARSE_CANCEL_TEXT "Cancel"
#define PARSE_CANCEL_X 203
#define PARSE_CANCEL_Y 151
#define PARSE_CANCEL_W 50
#define PARSE_CANCEL_H 14

/* The title of the messages about reading: an unfit line of the dialog, errors the
   compiler read past, headers it could not read. */
#define READING_MESSAGE_TITLE "Tolvane - AngelScript 2"

#endif
