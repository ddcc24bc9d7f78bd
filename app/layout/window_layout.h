#ifndef TOLVANE_APP_LAYOUT_WINDOW_LAYOUT_H_
#define TOLVANE_APP_LAYOUT_WINDOW_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvane {

// A rectangle in a window's client coordinates, in pixels; right and bottom exclusive.
struct LayoutRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline bool operator==(const LayoutRect& a, const LayoutRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Layout flags of one control.
enum LayoutFlag : uint32_t {
  kSizeX = 0x1,
  kSizeY = 0x2,
  kMoveX = 0x4,
  kMoveY = 0x8,
  kRepaint = 0x10,
  kGroupFirst = 0x1000,
  kGroupEnd = 0x2000,  // only in a resize map's marker rows
  kSizeGrip = 0x4000,
};

// One row of a resize map: a control and its flags, or, with the identifier -1, a
// marker: kGroupFirst begins a group, kGroupEnd ends it, 0 ends the map.
struct ResizeMapRow {
  int id;
  uint32_t flags;
};

// The main window's resize map: the file-name field widens, the buttons keep their
// distance from the right edge (About also from the bottom), and the tree and the
// output area share the added height as a group.
extern const ResizeMapRow kMainResizeMap[];

// What the layout needs of a window system.
class LayoutHost {
 public:
  virtual ~LayoutHost() = default;
  // The control's current rectangle in client coordinates; false when it is missing.
  virtual bool GetControlRect(int id, LayoutRect* rect) = 0;
  virtual void MoveControl(int id, const LayoutRect& rect) = 0;
  virtual void InvalidateControl(int id) = 0;
};

// a * b / c without overflow, rounded to the nearest integer, halves away from zero;
// -1 when c is 0, as Windows' MulDiv.
int MulDiv(int a, int b, int c);

// Keeps a window's controls in place as it is resized. Every layout works from the
// rectangles recorded at initialisation, so the first size gives back the first places.
class WindowLayout {
 public:
  struct Entry {
    int id;
    uint32_t flags;  // LayoutFlag bits; a group's first entry holds the group's size in bits 16-23
    LayoutRect initial;
  };

  // Records the controls of |map| with their current rectangles. |clientWidth| and
  // |clientHeight| are the client size now; a size grip, when the window made one, is
  // recorded first as |gripId| with |gripRect|. A previous initialisation is forgotten.
  void Init(LayoutHost& host, int clientWidth, int clientHeight, const ResizeMapRow* map,
            const LayoutRect* gripRect = nullptr, int gripId = 0);

  // Moves and sizes every recorded control for a client area of |width| by |height|.
  void Resize(LayoutHost& host, int width, int height) const;

  const std::vector<Entry>& entries() const { return m_entries; }
  int initialWidth() const { return m_initialWidth; }
  int initialHeight() const { return m_initialHeight; }

 private:
  static LayoutRect PlaceSingle(const Entry& entry, LayoutRect rect, int dx, int dy);
  static LayoutRect PlaceInGroup(const Entry& entry, LayoutRect rect, const LayoutRect& group,
                                 int next, int dx, int dy);
  static void Apply(LayoutHost& host, const Entry& entry, const LayoutRect& rect);
  // The next-start value of group member |index|, the group's last member being |last|.
  int NextStart(LayoutHost& host, size_t index, size_t last) const;

  std::vector<Entry> m_entries;
  int m_initialWidth = 0;
  int m_initialHeight = 0;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_LAYOUT_WINDOW_LAYOUT_H_
