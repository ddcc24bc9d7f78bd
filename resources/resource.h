/* Identifiers of the resources and of the dialog controls. Read by the resource
   script and by both front ends, so it holds preprocessor definitions only. */
#ifndef TOLVANE_RESOURCES_RESOURCE_H_
#define TOLVANE_RESOURCES_RESOURCE_H_

#define IDD_ABOUTBOX 100
#define IDI_TOLVANE 128
#define IDD_MAIN 129

#define IDC_TREE 1000
#define IDC_OUTPUT 1002
#define IDC_FILENAME 1003
#define IDC_BROWSE 1004
#define IDC_GENERATE 1005
#define IDC_CANCEL_BUTTON 1006
#define IDC_ABOUT 57664
#define IDC_SIZE_GRIP 59393
#define IDC_STATIC_TEXT -1

/* The main window's result when its Cancel button ends it. */
#define MAIN_DIALOG_CANCELLED 1006

#endif
