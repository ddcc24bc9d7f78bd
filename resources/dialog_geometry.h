/* The two dialog templates: texts, fonts, positions and sizes in dialog units. The
   Windows resource script builds its templates from these, and the Qt front end lays
   out its windows from the same numbers. Preprocessor definitions only, so that the
   resource compilers can read it. */
#ifndef TOLVANE_RESOURCES_DIALOG_GEOMETRY_H_
#define TOLVANE_RESOURCES_DIALOG_GEOMETRY_H_

#define DIALOG_FONT_NAME "MS Sans Serif"
#define DIALOG_FONT_POINTS 8

/* Main window, template 129. */
#define MAIN_CAPTION "Tolvane"
#define MAIN_W 322
#define MAIN_H 318

#define FILENAME_X 50
#define FILENAME_Y 7
#define FILENAME_W 192
#define FILENAME_H 12

#define BROWSE_TEXT "..."
#define BROWSE_X 243
#define BROWSE_Y 7
#define BROWSE_W 14
#define BROWSE_H 12

#define GENERATE_TEXT "Generate"
#define GENERATE_X 265
#define GENERATE_Y 7
#define GENERATE_W 50
#define GENERATE_H 14

#define CANCEL_TEXT "Cancel"
#define CANCEL_X 265
#define CANCEL_Y 24
#define CANCEL_W 50
#define CANCEL_H 14

#define ABOUT_TEXT "&About..."
#define ABOUT_X 265
#define ABOUT_Y 297
#define ABOUT_W 50
#define ABOUT_H 14

#define TREE_X 7
#define TREE_Y 24
#define TREE_W 250
#define TREE_H 108

#define OUTPUT_X 7
#define OUTPUT_Y 136
#define OUTPUT_W 250
#define OUTPUT_H 175

#define FILENAME_LABEL_TEXT "Filename:"
#define FILENAME_LABEL_X 7
#define FILENAME_LABEL_Y 7
#define FILENAME_LABEL_W 34
#define FILENAME_LABEL_H 12

/* The file-open dialog's filters, in this order; the first is selected. The pattern
   for all files is each platform's own ("*.*" on Windows). */
#define BROWSE_FILTER_HEADERS "Header Files"
#define BROWSE_FILTER_HEADER_PATTERNS "*.h;*.hpp"
#define BROWSE_FILTER_ALL "All Files"

/* About box, template 100. */
#define ABOUT_CAPTION "About"
#define ABOUTBOX_W 187
#define ABOUTBOX_H 102

/* The name and version, an empty line, the credits line. One literal: rc does not
   join adjacent string literals. */
#define ABOUT_BOX_TEXT "Tolvane v1.0\n\nRegistration code for AngelScript engines"
#define ABOUT_TEXT_X 23
#define ABOUT_TEXT_Y 57
#define ABOUT_TEXT_W 141
#define ABOUT_TEXT_H 32

#define ABOUT_ICON_X 83
#define ABOUT_ICON_Y 26
#define ABOUT_ICON_W 21
#define ABOUT_ICON_H 20

#define ABOUT_GROUP_X 7
#define ABOUT_GROUP_Y 7
#define ABOUT_GROUP_W 173
#define ABOUT_GROUP_H 88

#endif
