#include "app/layout/window_layout.h"

#include <algorithm>
#include <cstdint>

namespace tolvane {

const ResizeMapRow kMainResizeMap[] = {
    {1003, kSizeX},                    // file-name field
    {1004, kMoveX},                    // browse button
    {-1, kGroupFirst},                 // the tree and the output area share the height
    {1000, kSizeX | kSizeY},           // tree
    {1002, kSizeX | kSizeY | kMoveY},  // output area
    {-1, kGroupEnd},
    {1005, kMoveX},            // Generate
    {1006, kMoveX},            // Cancel
    {57664, kMoveX | kMoveY},  // About
    {-1, 0},
};

namespace {

constexpr uint32_t kGroupCountShift = 16;
constexpr uint32_t kGroupCountMask = 0xFFu << kGroupCountShift;
constexpr uint32_t kPositionBits = kSizeX | kSizeY | kMoveX | kMoveY | kRepaint;

bool Sizes(uint32_t flags) { return (flags & (kSizeX | kSizeY)) != 0; }

}  // namespace

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  int64_t product = static_cast<int64_t>(a) * b;
  // Round half away from zero, on the magnitude, then give the sign back.
  bool negative = (product < 0) != (c < 0);
  int64_t magnitude = product < 0 ? -product : product;
  int64_t divisor = c < 0 ? -static_cast<int64_t>(c) : c;
  int64_t quotient = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -quotient : quotient);
}

void WindowLayout::Init(LayoutHost& host, int clientWidth, int clientHeight,
                        const ResizeMapRow* map, const LayoutRect* gripRect, int gripId) {
  m_entries.clear();
  m_initialWidth = clientWidth;
  m_initialHeight = clientHeight;
  if (gripRect) m_entries.push_back({gripId, kMoveX | kMoveY | kRepaint | kSizeGrip, *gripRect});

  size_t groupStart = SIZE_MAX;
  for (const ResizeMapRow* row = map; !(row->id == -1 && row->flags == 0); ++row) {
    if (row->id == -1 && (row->flags & kGroupFirst)) {
      groupStart = m_entries.size();
    } else if (row->id == -1 && (row->flags & kGroupEnd)) {
      if (groupStart < m_entries.size()) {
        uint32_t count = static_cast<uint32_t>(m_entries.size() - groupStart);
        Entry& first = m_entries[groupStart];
        first.flags = (first.flags & ~kGroupCountMask) | (count << kGroupCountShift);
      }
      groupStart = SIZE_MAX;
    } else {
      LayoutRect rect;
      host.GetControlRect(row->id, &rect);
      uint32_t flags = row->flags;
      if (groupStart == m_entries.size()) flags |= kGroupFirst;
      m_entries.push_back({row->id, flags, rect});
    }
  }
}

void WindowLayout::Resize(LayoutHost& host, int width, int height) const {
  const int dx = width - m_initialWidth;
  const int dy = height - m_initialHeight;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const Entry& entry = m_entries[i];
    uint32_t count = (entry.flags & kGroupCountMask) >> kGroupCountShift;
    if ((entry.flags & kGroupFirst) && count > 0) {
      size_t last = std::min(i + count, m_entries.size()) - 1;
      LayoutRect group = entry.initial;
      for (size_t m = i + 1; m <= last; ++m) {
        const LayoutRect& r = m_entries[m].initial;
        group.left = std::min(group.left, r.left);
        group.top = std::min(group.top, r.top);
        group.right = std::max(group.right, r.right);
        group.bottom = std::max(group.bottom, r.bottom);
      }
      for (size_t m = i; m <= last; ++m) {
        // The next start is read from the current rectangles, before this member moves.
        int next = NextStart(host, m, last);
        LayoutRect rect;
        if (!host.GetControlRect(m_entries[m].id, &rect)) continue;
        Apply(host, m_entries[m], PlaceInGroup(m_entries[m], rect, group, next, dx, dy));
      }
      i = last;
    } else {
      LayoutRect rect;
      if (!host.GetControlRect(entry.id, &rect)) continue;
      Apply(host, entry, PlaceSingle(entry, rect, dx, dy));
    }
  }
}

void WindowLayout::Apply(LayoutHost& host, const Entry& entry, const LayoutRect& rect) {
  if (entry.flags & kRepaint) host.InvalidateControl(entry.id);
  if (entry.flags & kPositionBits) host.MoveControl(entry.id, rect);
}

LayoutRect WindowLayout::PlaceSingle(const Entry& entry, LayoutRect rect, int dx, int dy) {
  const LayoutRect& initial = entry.initial;
  if (entry.flags & (kSizeX | kMoveX)) {
    rect.right = initial.right + dx;
    if (entry.flags & kMoveX) rect.left = rect.right - (initial.right - initial.left);
  }
  if (entry.flags & (kSizeY | kMoveY)) {
    rect.bottom = initial.bottom + dy;
    if (entry.flags & kMoveY) rect.top = rect.bottom - (initial.bottom - initial.top);
  }
  return rect;
}

LayoutRect WindowLayout::PlaceInGroup(const Entry& entry, LayoutRect rect, const LayoutRect& group,
                                      int next, int dx, int dy) {
  const LayoutRect& initial = entry.initial;
  // Each edge keeps its relative place between the group's edges; a member followed by
  // another keeps its distance to where that one starts.
  auto place = [next](int low, int high, int groupLow, int groupSize, int delta, bool sizes,
                      int* newLow, int* newHigh) {
    *newLow = groupLow + MulDiv(low - groupLow, groupSize + delta, groupSize);
    if (!sizes)
      *newHigh = *newLow + (high - low);
    else if (next == -1)
      *newHigh = groupLow + MulDiv(high - groupLow, groupSize + delta, groupSize);
    else
      *newHigh = groupLow + MulDiv(next - groupLow, groupSize + delta, groupSize) - (next - high);
  };
  if (entry.flags & (kSizeX | kMoveX))
    place(initial.left, initial.right, group.left, group.right - group.left, dx,
          (entry.flags & kSizeX) != 0, &rect.left, &rect.right);
  if (entry.flags & (kSizeY | kMoveY))
    place(initial.top, initial.bottom, group.top, group.bottom - group.top, dy,
          (entry.flags & kSizeY) != 0, &rect.top, &rect.bottom);
  return rect;
}

int WindowLayout::NextStart(LayoutHost& host, size_t index, size_t last) const {
  if (index >= last) return -1;
  const Entry& member = m_entries[index];
  const Entry& after = m_entries[index + 1];
  if (!Sizes(member.flags) || !Sizes(after.flags)) return -1;
  LayoutRect current, next;
  if (!host.GetControlRect(member.id, &current) || !host.GetControlRect(after.id, &next)) return -1;
  if ((member.flags & kSizeX) && (after.flags & kSizeX))
    return next.left >= current.right ? after.initial.left : -1;
  if ((member.flags & kSizeY) && (after.flags & kSizeY))
    return next.top >= current.bottom ? after.initial.top : -1;
  return -1;
}

}  // namespace tolvane
