#ifndef TOLVANE_TREE_DRAWING_SUSPENDED_H_
#define TOLVANE_TREE_DRAWING_SUSPENDED_H_

namespace tolvane {

// Suspends the drawing of a binding tree or an output area for as long as it lives, so
// that a rebuilt tree or a rewritten text is drawn once, and drawing comes back on
// every way out of the scope, an exception included.
template <typename Surface>
class DrawingSuspended {
 public:
  explicit DrawingSuspended(Surface& surface) : m_surface(surface) { m_surface.SuspendDrawing(); }
  ~DrawingSuspended() { m_surface.ResumeDrawing(); }
  DrawingSuspended(const DrawingSuspended&) = delete;
  DrawingSuspended& operator=(const DrawingSuspended&) = delete;

 private:
  Surface& m_surface;
};

}  // namespace tolvane

#endif  // TOLVANE_TREE_DRAWING_SUSPENDED_H_
