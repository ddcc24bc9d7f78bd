// The resources linked into the program, read back as the platform reads them: the
// dialog templates item by item, the icon, the version block and the manifest.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/windows_api.h"
#include "resources/dialog_geometry.h"
#include "resources/parse_options.h"
#include "resources/resource.h"

namespace tolvane {
namespace {

// Returns a pointer into the loaded module, which needs no freeing and must not be written to. It
// is null when there is no such resource, and |size| is then left as it was.
const BYTE* ResourceData(LPCSTR name, LPCSTR type, DWORD* size = nullptr) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, type);
  if (!found) return nullptr;
  if (size) *size = SizeofResource(module, found);
  return static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
}

// Reads an extended dialog template the way the platform does.
class TemplateReader {
 public:
  explicit TemplateReader(const BYTE* data) : m_data(data) {}

  uint16_t Word() { return Read<uint16_t>(); }
  uint32_t Dword() { return Read<uint32_t>(); }
  int16_t Short() { return Read<int16_t>(); }

  // A text or, after 0xFFFF, an ordinal, given back as "#<number>".
  std::string TextOrOrdinal() {
    // The first 16-bit unit decides. 0xFFFF is followed by one more word, the number, so 4 bytes
    // are passed. Otherwise it is a text ending in a zero unit: "OK" takes (2 + 1) * 2 = 6 bytes,
    // an empty text 2.
    const uint16_t* p = reinterpret_cast<const uint16_t*>(m_data + m_offset);
    if (*p == 0xFFFF) {
      m_offset += 4;
      return "#" + std::to_string(p[1]);
    }
    std::string text;
    // Each unit is cut to one char, which is enough for the plain ASCII texts of these templates.
    for (; *p; ++p) text.push_back(static_cast<char>(*p));
    m_offset += (text.size() + 1) * 2;
    return text;
  }

  void Skip(size_t bytes) { m_offset += bytes; }
  // Rounds up to the next multiple of four, counted from the start of the template: 26 becomes 28,
  // while 28 stays.
  void AlignToDword() { m_offset = (m_offset + 3) & ~size_t{3}; }

 private:
  template <class T>
  T Read() {
    T value;
    // Copied rather than read through a cast pointer, since a 32-bit field may lie on an address
    // that is not a multiple of four.
    memcpy(&value, m_data + m_offset, sizeof value);
    m_offset += sizeof value;
    return value;
  }

  const BYTE* m_data;
  // Moves forward with each read, and nothing checks it against the end of the data, so the reads
  // must follow the template's layout exactly.
  size_t m_offset = 0;
};

// The expected tables fill this by position, so the order of the fields must stay as it is.
struct Item {
  uint32_t style;
  int x, y, cx, cy;
  int id;
  std::string windowClass;
  std::string text;
};

struct Dialog {
  uint16_t version, signature;
  uint32_t style;
  int x, y, cx, cy;
  std::string menu, windowClass, title;
  int points;
  std::string font;
  std::vector<Item> items;
};

// Reads the fields in the order the template stores them. A field that no test needs is still
// read, because skipping it would shift all that follow. A missing template gives an empty Dialog,
// so the tests fail on its values instead of crashing.
Dialog ReadDialog(int id) {
  const BYTE* data = ResourceData(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  EXPECT_NE(data, nullptr);
  Dialog d = {};
  if (!data) return d;
  TemplateReader r(data);
  d.version = r.Word();
  d.signature = r.Word();
  r.Dword();  // help id
  r.Dword();  // extended style
  d.style = r.Dword();
  int count = r.Word();
  d.x = r.Short();
  d.y = r.Short();
  d.cx = r.Short();
  d.cy = r.Short();
  d.menu = r.TextOrOrdinal();
  d.windowClass = r.TextOrOrdinal();
  d.title = r.TextOrOrdinal();
  // The fields from here to the font's name are in a template only when its style asks for a font;
  // reading one without it would take these bytes from the first control.
  d.points = r.Word();
  r.Word();   // weight
  r.Skip(2);  // italic, character set
  d.font = r.TextOrOrdinal();
  for (int i = 0; i < count; ++i) {
    // Each control starts on a 32-bit boundary, and the texts before it may end between two.
    r.AlignToDword();
    Item item = {};
    r.Dword();  // help id
    r.Dword();  // extended style
    item.style = r.Dword();
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = static_cast<int>(r.Dword());
    item.windowClass = r.TextOrOrdinal();
    item.text = r.TextOrOrdinal();
    // The word read first is the number of bytes that follow it and does not count itself; with 0
    // nothing more is skipped.
    r.Skip(r.Word());  // creation data
    d.items.push_back(item);
  }
  return d;
}

// A template names a predefined class by its name or by its ordinal, as the resource
// compiler chose; both create the same control.
std::string ClassName(const std::string& windowClass) {
  if (windowClass == "#128") return "BUTTON";
  if (windowClass == "#129") return "EDIT";
  if (windowClass == "#130") return "STATIC";
  if (windowClass == "#133") return "COMBOBOX";
  // Window class names are compared without regard to case, so a name is put in capitals to match
  // whichever way it was written.
  std::string upper = windowClass;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return upper;
}

const char kButton[] = "BUTTON";
const char kEdit[] = "EDIT";
const char kStatic[] = "STATIC";
const char kComboBox[] = "COMBOBOX";

void ExpectItem(const Item& actual, const Item& expected) {
  // Adds the control's identifier to each failure below, which would otherwise not say which row
  // of the table it came from.
  SCOPED_TRACE(expected.id);
  EXPECT_EQ(actual.id, expected.id);
  EXPECT_EQ(ClassName(actual.windowClass), ClassName(expected.windowClass));
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.style, expected.style) << std::hex << actual.style;
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.cx, expected.cx);
  EXPECT_EQ(actual.cy, expected.cy);
}

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;

TEST(Resources, MainWindowTemplate) {
  Dialog d = ReadDialog(IDD_MAIN);
  EXPECT_EQ(d.version, 1);
  // This word marks the extended layout, which is the only one ReadDialog understands; if it is
  // wrong, the values read after it mean nothing.
  EXPECT_EQ(d.signature, 0xFFFF);
  EXPECT_EQ(d.style, 0x06CE0040u) << std::hex << d.style;
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.cx, MAIN_W);
  EXPECT_EQ(d.cy, MAIN_H);
  EXPECT_EQ(d.menu, "");
  EXPECT_EQ(d.windowClass, "");
  EXPECT_EQ(d.title, MAIN_CAPTION);
  EXPECT_EQ(d.points, 8);
  EXPECT_EQ(d.font, "MS Sans Serif");

  const uint32_t button = kChild | WS_TABSTOP | BS_PUSHBUTTON;
  const Item expected[] = {
      {kChild | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 50, 7, 192, 12, 1003, kEdit,
       ""},
      {button, 243, 7, 14, 12, 1004, kButton, "..."},
      {button, 265, 7, 50, 14, 1005, kButton, "Generate"},
      {button, 265, 24, 50, 14, 1006, kButton, "Cancel"},
      {button, 265, 297, 50, 14, 57664, kButton, "&About..."},
      {kChild | WS_BORDER | WS_TABSTOP | 0x11F, 7, 24, 250, 108, 1000, "SysTreeView32", ""},
      {kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | 0xC4, 7, 136, 250, 175, 1002, "RichEdit20A",
       ""},
      {kChild | WS_GROUP | SS_LEFT | SS_CENTERIMAGE, 7, 7, 34, 12, 0xFFFF, kStatic, "Filename:"},
  };
  // Must stop the test, as the loop uses the index of one list in the other. The order is compared
  // too, since it is also the order in which Tab moves through the controls.
  ASSERT_EQ(d.items.size(), std::size(expected));
  for (size_t i = 0; i < d.items.size(); ++i) {
    // An identifier of -1 is kept in 16 bits by some resource compilers.
    if (expected[i].id == 0xFFFF) d.items[i].id &= 0xFFFF;
    ExpectItem(d.items[i], expected[i]);
  }
}

TEST(Resources, AboutBoxTemplate) {
  Dialog d = ReadDialog(IDD_ABOUTBOX);
  EXPECT_EQ(d.signature, 0xFFFF);
  EXPECT_EQ(d.style, 0x80C800C0u) << std::hex << d.style;
  EXPECT_EQ(d.cx, ABOUTBOX_W);
  EXPECT_EQ(d.cy, ABOUTBOX_H);
  EXPECT_EQ(d.title, ABOUT_CAPTION);
  EXPECT_EQ(d.points, 8);
  EXPECT_EQ(d.font, "MS Sans Serif");

  const Item expected[] = {
      {kChild | WS_GROUP | SS_CENTER, 23, 57, 141, 32, 0xFFFF, kStatic,
       "Tolvane v1.0\n\nRegistration code for AngelScript engines"},
      {kChild | SS_ICON, 83, 26, 21, 20, 0xFFFF, kStatic, "#128"},
      {kChild | BS_GROUPBOX, 7, 7, 173, 88, 0xFFFF, kButton, ""},
  };
  ASSERT_EQ(d.items.size(), std::size(expected));
  for (size_t i = 0; i < d.items.size(); ++i) {
    // The controls here all have the identifier -1, so the mask needs no condition: 0xFFFFFFFF and
    // 0xFFFF both come out as 0xFFFF.
    d.items[i].id &= 0xFFFF;
    ExpectItem(d.items[i], expected[i]);
  }
}

TEST(Resources, ParseOptionsTemplate) {
  Dialog d = ReadDialog(IDD_PARSE_OPTIONS);
  EXPECT_EQ(d.signature, 0xFFFF);
  EXPECT_EQ(d.style, 0x80C800C0u) << std::hex << d.style;
  EXPECT_EQ(d.cx, 260);
  EXPECT_EQ(d.cy, 172);
  EXPECT_EQ(d.title, "Parse options");
  EXPECT_EQ(d.points, 8);
  EXPECT_EQ(d.font, "MS Sans Serif");

  // Each label comes before its field, so that its access key reaches the field.
  const uint32_t label = kChild | SS_LEFT;
  const uint32_t lines =
      kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  const Item expected[] = {
      {label, 7, 7, 246, 8, 0xFFFF, kStatic, "&Include folders, one a line:"},
      {lines, 7, 17, 246, 48, 1010, kEdit, ""},
      {label, 7, 71, 246, 8, 0xFFFF, kStatic, "&Defines, one a line (NAME or NAME=VALUE):"},
      {lines, 7, 81, 246, 48, 1011, kEdit, ""},
      {label, 7, 137, 50, 8, 0xFFFF, kStatic, "C++ &standard:"},
      {kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 60, 135, 60, 80, 1012, kComboBox, ""},
      {kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 149, 151, 50, 14, IDOK, kButton, "OK"},
      {kChild | WS_TABSTOP | BS_PUSHBUTTON, 203, 151, 50, 14, IDCANCEL, kButton, "Cancel"},
  };
  ASSERT_EQ(d.items.size(), std::size(expected));
  for (size_t i = 0; i < d.items.size(); ++i) {
    // Only the labels are masked; the fields and buttons must have their exact identifiers, as the
    // dialog's code looks them up by these.
    if (expected[i].id == 0xFFFF) d.items[i].id &= 0xFFFF;
    ExpectItem(d.items[i], expected[i]);
  }
}

TEST(Resources, IconHoldsA32AndA16PixelImageOf16Colours) {
  const BYTE* group = ResourceData(MAKEINTRESOURCEA(IDI_TOLVANE), MAKEINTRESOURCEA(14));
  ASSERT_NE(group, nullptr);
  uint16_t count;
  // The count is the third 16-bit word of the group's header, after 4 bytes.
  memcpy(&count, group + 4, 2);
  ASSERT_EQ(count, 2);
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    // The header takes 6 bytes and an entry 14, so the second entry starts at byte 20.
    const BYTE* entry = group + 6 + 14 * i;  // GRPICONDIRENTRY
    sizes.push_back(entry[0]);
    // Width and height are a byte each, and a square image has the same value in both.
    EXPECT_EQ(entry[1], entry[0]);
    EXPECT_EQ(entry[2], 16);  // colours
    uint16_t bits;
    memcpy(&bits, entry + 6, 2);
    // Four bits a pixel give the 16 colours stated in the entry's third byte.
    EXPECT_EQ(bits, 4);
  }
  // The order counts as well: the larger image has to be the first in the group.
  EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
}

TEST(Resources, VersionBlock) {
  DWORD size = 0;
  const BYTE* data = ResourceData(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16), &size);
  ASSERT_NE(data, nullptr);
  // The query functions want a writable copy.
  std::vector<BYTE> block(data, data + size);
  // The ANSI query converts the block's UTF-16 strings, so the copy is given room behind the
  // resource for the results.
  block.resize(size * 3);

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Language and code page together name the string table: 0x0409 and 1200, which is 0x04B0, give
  // the 040904B0 used in the path below.
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1200);

  const std::pair<const char*, const char*> strings[] = {
      {"FileDescription", "Tolvane Module"}, {"FileVersion", "1, 0, 0, 1"},
      {"InternalName", "Tolvane"},           {"OriginalFilename", "Tolvane.exe"},
      {"ProductName", "Tolvane Module"},     {"ProductVersion", "1, 0, 0, 1"},
  };
  for (const auto& [name, value] : strings) {
    char* text = nullptr;
    std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    ASSERT_TRUE(
        VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length))
        << name;
    EXPECT_STREQ(text, value) << name;
  }
}

TEST(Resources, ManifestAsksForCommonControls6) {
  DWORD size = 0;
  const BYTE* data = ResourceData(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24), &size);
  ASSERT_NE(data, nullptr);
  // The resource has no closing null, so the string is built with the size.
  std::string manifest(reinterpret_cast<const char*>(data), size);
  for (const char* part :
       {"name=\"Tolvane\"", "version=\"1.0.0.0\"", "<description>Tolvane Application</description>",
        "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"", "language=\"*\""}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
  // Our identity and the dependency both name the processor of this build.
  const std::string processor =
      sizeof(void*) == 4 ? "processorArchitecture=\"x86\"" : "processorArchitecture=\"amd64\"";
  // The second search starts one character after the first hit, so a manifest that names the
  // processor only once fails.
  size_t first = manifest.find(processor);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(manifest.find(processor, first + 1), std::string::npos);
}

TEST(Resources, TheManifestBringsTheVersion6CommonControls) {
  // They live in the side-by-side store; the old ones in the system folder.
  char path[MAX_PATH] = {};
  // If the library is not loaded the handle is null and the path is that of the program itself,
  // which fails the check below.
  GetModuleFileNameA(GetModuleHandleA("comctl32.dll"), path, MAX_PATH);
  std::string lower(path);
  for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  // The name ends after "_6.", so any minor version or build of version 6 is accepted.
  EXPECT_NE(lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
      << path;
}

}  // namespace
}  // namespace tolvane
