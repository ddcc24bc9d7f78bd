/*
 * Matches tag lines to the headers they come from and sorts a model's classes into an order C++
 * can declare. The matcher keeps its place in the set between calls, so it needs the columns in
 * the order of the tag lines. The sort walks the classes depth first, then moves them and rebuilds
 * the name index together, because the index holds places.
 */
#include "cpp/header_set.h"

#include <algorithm>
#include <utility>

namespace tolvane {

namespace {

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.compare(0, 2, "./") == 0) path.erase(0, 2);
  return path;
}

// Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "a/b.h" and "/src/a/b.h", "Z:/src/a/b.h" and "/src/a/b.h": one is the other's end,
// after a folder separator or from its root.
bool NamesWhole(const std::string& column, const std::string& path) {
  const std::string& shorter = column.size() < path.size() ? column : path;
  const std::string& longer = column.size() < path.size() ? path : column;
  if (longer.compare(longer.size() - shorter.size(), shorter.size(), shorter) != 0) return false;
  size_t before = longer.size() - shorter.size();
  // The test for 0 comes first, since before - 1 would wrap. "a.h" against "xa.h" gives before = 1
  // with 'x' ahead of it: no match.
  return before == 0 || shorter.front() == '/' || longer[before - 1] == '/';
}

enum class Mark { kNew, kOpen, kPlaced };

class BasesFirst {
 public:
  explicit BasesFirst(const HeaderModel& model)
      : m_model(model), m_marks(model.m_classes.size(), Mark::kNew) {}

  std::vector<size_t> Order() {
    for (size_t i = 0; i < m_model.m_classes.size(); ++i) Place(i);
    return std::move(m_order);
  }

 private:
  void Place(size_t i) {
    // An open class is met again only through a cycle, and returning here ends the recursion.
    if (m_marks[i] != Mark::kNew) return;
    m_marks[i] = Mark::kOpen;
    const CppClass& cls = m_model.m_classes[i];
    if (cls.m_scopeIsClass) PlaceNamed(cls.m_scope);
    for (const std::string& base : cls.m_bases) PlaceNamed(m_model.ResolveClass(base, cls.m_scope));
    m_marks[i] = Mark::kPlaced;
    m_order.push_back(i);
  }

  void PlaceNamed(const std::string& qualifiedName) {
    auto found = m_model.m_classIndex.find(qualifiedName);
    if (found != m_model.m_classIndex.end()) Place(found->second);
  }

  const HeaderModel& m_model;
  std::vector<Mark> m_marks;
  std::vector<size_t> m_order;
};

}  // namespace

HeaderOfTags::HeaderOfTags(const std::vector<std::string>& headerPaths) {
  for (const std::string& path : headerPaths) m_paths.push_back(Slashed(path));
}

size_t HeaderOfTags::Of(const std::string& fileColumn) {
  if (m_started && fileColumn == m_column) return m_current;
  m_column = fileColumn;
  size_t found = Find(Slashed(fileColumn));
  if (found < m_paths.size()) m_current = found;
  m_started = true;
  return m_current;
}

size_t HeaderOfTags::Find(const std::string& column) const {
  // The search only goes forward from the header after the current one, so an earlier header is
  // not matched again.
  size_t first = m_started ? m_current + 1 : 0;
  for (size_t i = first; i < m_paths.size(); ++i)
    if (NamesWhole(column, m_paths[i])) return i;
  for (size_t i = first; i < m_paths.size(); ++i)
    if (FileName(column) == FileName(m_paths[i])) return i;
  return m_paths.size();
}

void PutBasesFirst(HeaderModel* model) {
  std::vector<size_t> order = BasesFirst(*model).Order();
  if (std::is_sorted(order.begin(), order.end())) return;
  std::vector<CppClass> classes;
  classes.reserve(order.size());
  model->m_classIndex.clear();
  for (size_t i : order) {
    // The name is read before the move below, and classes.size() is the place the class is about
    // to take.
    model->m_classIndex.emplace(model->m_classes[i].QualifiedName(), classes.size());
    classes.push_back(std::move(model->m_classes[i]));
  }
  model->m_classes = std::move(classes);
}

}  // namespace tolvane
